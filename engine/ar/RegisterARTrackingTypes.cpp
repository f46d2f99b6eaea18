/*
 * Enters the AR tracking components in the engine's component type registry; a new component of
 * this group needs its own call here.
 */
#include "engine/ar/RegisterARTrackingTypes.h"

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARPoseDriver.h"
#include "engine/ar/ARRaycastManager.h"
#include "engine/ar/ARSession.h"
#include "engine/core/ComponentTypes.h"

namespace Engine {

void RegisterARTrackingTypes() {
    ComponentTypes::Register<ARSession>();
    ComponentTypes::Register<ARPlaneManager>();
    ComponentTypes::Register<ARRaycastManager>();
    ComponentTypes::Register<ARPoseDriver>();
}

}  // namespace Engine
