/*
 * Tells where a world point falls on a detected plane: ToPlaneSpace gives its 2D coordinates,
 * which the containment tests take.
 */
#include "engine/ar/ARPlane.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Engine {

glm::vec2 ARPlane::ToPlaneSpace(const glm::vec3& world) const {
    const glm::vec3 offset = world - pose.position;
    return {glm::dot(offset, pose.Right()), glm::dot(offset, pose.Forward())};
}

bool ARPlane::PolygonContains(const glm::vec2& point) const {
    if (boundary.size() < 3) return false;
    // Convex: inside when the point is on the same side of every edge, whichever way it runs.
    bool anyLeft = false, anyRight = false;
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const glm::vec2 from = boundary[i], to = boundary[(i + 1) % boundary.size()];
        // This cross product is positive left of the edge, negative right of it and zero on its
        // line, which sets neither flag. For the edge (0,0) to (2,0), the point (1,1) gives 2.
        const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        anyLeft = anyLeft || side > 0;
        anyRight = anyRight || side < 0;
    }
    return !(anyLeft && anyRight);
}

bool ARPlane::BoundsContain(const glm::vec2& point) const {
    return std::abs(point.x) <= size.x * 0.5f && std::abs(point.y) <= size.y * 0.5f;
}

}  // namespace Engine
