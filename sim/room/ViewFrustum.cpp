/*
 * Builds six inward-facing planes in world space from a camera's pose and lens, then cuts
 * quadrilaterals against them one plane at a time. The constructor does all the camera work, so
 * Clip only takes signed distances and can run for many surfaces against one view.
 */
#include "sim/room/ViewFrustum.h"

#include "engine/core/Trig.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Sim {

ViewFrustum::ViewFrustum(const Engine::Pose& camera, float verticalFovDegrees, float aspect, float nearDistance,
                         float farDistance) {
    const float tanVertical = Engine::Trig::Tan(glm::radians(verticalFovDegrees) * 0.5f);
    const float tanHorizontal = tanVertical * aspect;
    // Inward normals in the camera's axes (x right, y up, z forward); near and far are offset along z.
    const std::array<glm::vec3, 6> normals{glm::vec3(1, 0, tanHorizontal),
                                           glm::vec3(-1, 0, tanHorizontal),
                                           glm::vec3(0, 1, tanVertical),
                                           glm::vec3(0, -1, tanVertical),
                                           glm::vec3(0, 0, 1),
                                           glm::vec3(0, 0, -1)};
    const std::array<float, 6> offsets{0, 0, 0, 0, -nearDistance, farDistance};
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const glm::vec3 normal = camera.rotation * glm::normalize(normals[i]);
        // A point p is inside when normal . (p - position) + offset >= 0; folding the position
        // into w lets Clip test world points directly.
        sides_[i] = glm::vec4(normal, offsets[i] - glm::dot(normal, camera.position));
    }
}

std::size_t ViewFrustum::Clip(const std::array<glm::vec3, 4>& corners, Polygon& inside) const {
    Polygon polygon;
    std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) polygon[i] = corners[i];
    // Each side cuts what the previous one left. Cutting a convex polygon with a plane adds at
    // most one corner, so 4 corners and 6 sides stay within MaxClipped, 10.
    for (const glm::vec4& side : sides_) {
        Polygon kept;
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec3& from = polygon[i];
            const glm::vec3& to = polygon[(i + 1) % count];
            const float dFrom = glm::dot(glm::vec3(side), from) + side.w;
            const float dTo = glm::dot(glm::vec3(side), to) + side.w;
            if (dFrom >= 0) kept[keptCount++] = from;
            // The edge crosses the plane, so the distances differ in sign and the divisor is never
            // zero. With dFrom 3 and dTo -1 the new corner lies 3/4 of the way along.
            if ((dFrom >= 0) != (dTo >= 0)) kept[keptCount++] = from + (to - from) * (dFrom / (dFrom - dTo));
        }
        polygon = kept;
        count = keptCount;
        // Fewer than three corners enclose no area; `inside` is then left as the caller had it.
        if (count < 3) return 0;
    }
    inside = polygon;
    return count;
}

}  // namespace Sim
