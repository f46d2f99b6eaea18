#include "engine/ar/ARPlaneManager.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/device/Platform.h"

namespace Engine {

const std::vector<ARPlane>& ARPlaneManager::Trackables() const { return Platform::Get<ARTrackingDevice>().Planes(); }

const ARPlane* ARPlaneManager::GetPlane(TrackableId id) const {
    for (const ARPlane& plane : Trackables()) {
        if (plane.trackableId == id) return &plane;
    }
    return nullptr;
}

TrackableId ARPlaneManager::SubsumedBy(TrackableId id) const {
    return Platform::Get<ARTrackingDevice>().SubsumedBy(id);
}

void ARPlaneManager::OnEnable() { Platform::Get<ARTrackingDevice>().SetPlaneDetection(true); }

// A device already gone (the platform taken down before the scene) has nothing left to stop.
void ARPlaneManager::OnDisable() {
    if (auto* device = Platform::Find<ARTrackingDevice>()) device->SetPlaneDetection(false);
}

}  // namespace Engine
