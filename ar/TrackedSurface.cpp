/*
 * Answers geometric questions about the tracked planes: which one holds a point, which is lowest,
 * and how wide one is in a given direction. Nothing is stored between calls; each search walks the
 * manager's current planes and returns a pointer into them.
 */
#include "ar/TrackedSurface.h"

#include "engine/ar/ARPlaneManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far a point may lie off a plane's surface, metres, and how square to it an axis must stand.
constexpr float OnSurface = 0.02f;
// Compared with the cosine between axis and normal: 0.9 is about 26 degrees.
constexpr float Square = 0.9f;

}  // namespace

const Engine::ARPlane* TrackedSurface::Holding(const Engine::ARPlaneManager& planes, Engine::PlaneAlignment alignment,
                                               const glm::vec3& point, const glm::vec3& axis) {
    for (const Engine::ARPlane& plane : planes.Trackables()) {
        if (plane.alignment != alignment) continue;
        const glm::vec3 normal = plane.Normal();
        if (std::abs(glm::dot(point - plane.pose.position, normal)) > OnSurface) continue;
        if (std::abs(glm::dot(axis, normal)) < Square) continue;
        // The bounds are tested last, and the first plane that passes wins, even if others overlap
        // it.
        if (plane.BoundsContain(plane.ToPlaneSpace(point))) return &plane;
    }
    return nullptr;
}

const Engine::ARPlane* TrackedSurface::Floor(const Engine::ARPlaneManager& planes) {
    const Engine::ARPlane* floor = nullptr;
    for (const Engine::ARPlane& plane : planes.Trackables()) {
        if (plane.alignment != Engine::PlaneAlignment::HorizontalUp) continue;
        if (!floor || plane.pose.position.y < floor->pose.position.y) floor = &plane;
    }
    return floor;
}

float TrackedSurface::Extent(const Engine::ARPlane& plane, const glm::vec3& direction) {
    const glm::vec3 normal = plane.Normal();
    const glm::vec3 inPlane = direction - normal * glm::dot(direction, normal);
    // A direction along the normal leaves nothing in the plane to measure; the negated comparison
    // also catches NaN.
    if (plane.boundary.empty() || !(glm::length(inPlane) > 1e-6f)) return 0.0f;
    const glm::vec3 along = glm::normalize(inPlane);
    // The direction in the plane's own two axes, so corners can be projected without going to
    // world space. For corners at -0.6 and 0.6 along it, the extent is 1.2.
    const glm::vec2 axis(glm::dot(plane.pose.Right(), along), glm::dot(plane.pose.Forward(), along));
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const glm::vec2& corner : plane.boundary) {
        low = std::min(low, glm::dot(corner, axis));
        high = std::max(high, glm::dot(corner, axis));
    }
    return high - low;
}
