#include "engine/ar/ARSession.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/device/Platform.h"

namespace Engine {

void ARSession::Reset() { Platform::Get<ARTrackingDevice>().ResetSession(); }

void ARSession::OnEnable() { Platform::Get<ARTrackingDevice>().SetSessionRunning(true); }

void ARSession::OnDisable() { Platform::Get<ARTrackingDevice>().SetSessionRunning(false); }

}  // namespace Engine
