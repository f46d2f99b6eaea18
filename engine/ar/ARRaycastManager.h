#pragma once

#include "engine/ar/ARRaycastHit.h"
#include "engine/ar/TrackableType.h"
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

// Casts rays from screen points through the AR camera against the tracked planes.
class ARRaycastManager : public Component {
public:
    // Casts from `screenPoint` (pixels, x right, y up from the bottom-left) against the tracked
    // planes, seen from either side, of the kinds in `types`. `hits` is cleared, then receives one
    // hit per plane met, of the narrowest kind asked for that holds it (polygon, then bounds, then
    // infinity), nearest first. Returns whether anything was hit. The list's storage is reused, so
    // a list that has held as many hits as there are planes never allocates again. The tracking
    // device reports no estimated surfaces, so PlaneEstimated alone hits nothing.
    bool Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits,
                 TrackableType types = TrackableType::Planes) const;
};

}  // namespace Engine
