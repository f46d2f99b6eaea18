#pragma once

#include "engine/ar/TrackableId.h"

#include <glm/vec3.hpp>

namespace Engine {

class ARPlaneManager;
struct ARPlane;

// A point held on a tracked plane, as a phone's framework anchors content to one: it keeps to the
// plane as tracking refines the plane's place and angle, and passes to the plane that takes its
// own in when two merge, so that what it holds moves with the surface, not with a first guess of
// it. Main thread only.
class ARPlaneAnchor {
public:
    // Holds nothing.
    ARPlaneAnchor() = default;
    // Holds `point` (on or near the plane) to the plane with this id.
    ARPlaneAnchor(TrackableId plane, const glm::vec3& point) : plane_(plane), point_(point) {}

    // Catches up with tracking: the plane it is held to now (across merges), with the point laid
    // onto it; nullptr, and it holds nothing from then on, once that plane is dropped.
    const ARPlane* Follow(const ARPlaneManager& planes);

    bool Holds() const { return plane_ != TrackableId{}; }
    TrackableId Plane() const { return plane_; }
    // Where the point is, as of the last Follow.
    const glm::vec3& Point() const { return point_; }

private:
    TrackableId plane_;
    glm::vec3 point_{0.0f};
};

}  // namespace Engine
