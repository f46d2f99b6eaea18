#pragma once

#include "engine/ar/Pose.h"
#include "engine/ar/TrackableId.h"
#include "engine/ar/TrackableType.h"

namespace Engine {

// Where a ray from the screen met a tracked plane. The pose is at the point met, turned as the
// plane is (its up axis the plane's normal).
struct ARRaycastHit {
    TrackableId trackableId;
    Pose pose;
    float distance = 0;  // metres from the camera along the ray
    TrackableType hitType = TrackableType::None;
};

}  // namespace Engine
