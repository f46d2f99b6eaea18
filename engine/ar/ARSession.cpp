#include "engine/ar/ARSession.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/device/Platform.h"

namespace Engine {

void ARSession::Reset() { Platform::Get<ARTrackingDevice>().ResetSession(); }

TrackingStatus ARSession::Status() {
    const auto* device = Platform::Find<ARTrackingDevice>();
    return device ? device->Status() : TrackingStatus{};
}

void ARSession::OnEnable() { Platform::Get<ARTrackingDevice>().SetSessionRunning(true); }

// A device already gone (the platform taken down before the scene) has nothing left to stop.
void ARSession::OnDisable() {
    if (auto* device = Platform::Find<ARTrackingDevice>()) device->SetSessionRunning(false);
}

}  // namespace Engine
