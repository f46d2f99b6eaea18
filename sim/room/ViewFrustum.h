#pragma once

#include "engine/ar/Pose.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstddef>

namespace Sim {

// What the phone's camera takes in: the space in front of it inside its field of view, from a
// near distance out to a far one.
class ViewFrustum {
public:
    // A quadrilateral clipped by the six sides keeps at most this many corners.
    static constexpr std::size_t MaxClipped = 10;
    using Polygon = std::array<glm::vec3, MaxClipped>;

    // `verticalFovDegrees` across the picture's height; `aspect` its width over its height.
    ViewFrustum(const Engine::Pose& camera, float verticalFovDegrees, float aspect, float nearDistance,
                float farDistance);

    // The part of the convex quadrilateral `corners` inside the view, written to `inside`;
    // returns its corner count (0 when nothing of it is in view).
    std::size_t Clip(const std::array<glm::vec3, 4>& corners, Polygon& inside) const;

private:
    // (n, d) with n . p + d >= 0 inside.
    std::array<glm::vec4, 6> sides_;
};

}  // namespace Sim
