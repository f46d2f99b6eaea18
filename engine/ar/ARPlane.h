#pragma once

#include "engine/ar/PlaneAlignment.h"
#include "engine/ar/Pose.h"
#include "engine/ar/TrackableId.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {

// A flat surface the AR tracker has detected. Its pose sits at the centre of the part found so
// far, with the pose's up axis along the surface's normal (the side the surface was seen from);
// the plane's own 2D coordinates are (x, z) along the pose's right and forward axes. The tracker
// fills and updates these while it tracks the plane; readers take them as they stand this frame.
struct ARPlane {
    TrackableId trackableId;
    PlaneAlignment alignment = PlaneAlignment::None;
    Pose pose;
    // Width along the pose's right and length along its forward, metres: the bounds of `boundary`.
    glm::vec2 size{0.0f};
    // The found part's outline, a convex polygon in the plane's coordinates, in order around it.
    std::vector<glm::vec2> boundary;

    glm::vec3 Normal() const { return pose.Up(); }
    // Where a world point lies on the plane, in the plane's coordinates (its height above the
    // plane dropped).
    glm::vec2 ToPlaneSpace(const glm::vec3& world) const;
    // Inside the boundary polygon or on its edge.
    bool PolygonContains(const glm::vec2& point) const;
    // Inside the bounds (size, centred on the pose) or on their edge.
    bool BoundsContain(const glm::vec2& point) const;
};

}  // namespace Engine
