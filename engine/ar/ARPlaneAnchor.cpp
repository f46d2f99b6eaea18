/*
 * Keeps a point on its tracked plane by looking the plane up again, through a merge if need be,
 * and projecting the point onto it.
 */
#include "engine/ar/ARPlaneAnchor.h"

#include "engine/ar/ARPlaneManager.h"

#include <glm/geometric.hpp>

namespace Engine {

const ARPlane* ARPlaneAnchor::Follow(const ARPlaneManager& planes) {
    if (!Holds()) return nullptr;
    const ARPlane* plane = planes.GetPlane(plane_);
    if (!plane) {
        plane_ = planes.SubsumedBy(plane_);
        plane = Holds() ? planes.GetPlane(plane_) : nullptr;
    }
    if (!plane) {
        plane_ = {};
        return nullptr;
    }
    const glm::vec3 normal = plane->Normal();
    // Removes only the offset along the normal: a point 0.02 m above the plane drops by 0.02 m and
    // keeps its sideways place.
    point_ -= normal * glm::dot(point_ - plane->pose.position, normal);
    return plane;
}

}  // namespace Engine
