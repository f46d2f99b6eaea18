#pragma once

#include "engine/core/Math3D.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// A position and an orientation in the world, as AR tracking reports them (metres, the engine's
// axes: right +x, up +y, forward +z).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};

    glm::vec3 Right() const { return rotation * Math3D::Right; }
    glm::vec3 Up() const { return rotation * Math3D::Up; }
    glm::vec3 Forward() const { return rotation * Math3D::Forward; }

    bool operator==(const Pose&) const = default;
};

}  // namespace Engine
