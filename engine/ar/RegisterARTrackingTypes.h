#pragma once

namespace Engine {

// Registers the AR tracking components (ARSession, ARPlaneManager, ARRaycastManager,
// ARPoseDriver); call once at start-up next to the renderer's (again is harmless).
void RegisterARTrackingTypes();

}  // namespace Engine
