/*
 * Derives a surface's axes from its normal and converts points between surface and world
 * coordinates. Rotation is the one source of the axes for the other methods, and it is worked out
 * again on each call. It needs a unit normal.
 */
#include "sim/room/VirtualRoom.h"

#include "engine/core/Math3D.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Sim {

glm::quat RoomSurface::Rotation() const {
    // Up has almost no part lying in a level surface, too little to normalise reliably, so Forward
    // takes its place within about 2.6 degrees of level.
    const bool horizontal = std::abs(normal.y) > 0.999f;
    const glm::vec3 hint = horizontal ? Engine::Math3D::Forward : Engine::Math3D::Up;
    const glm::vec3 forward = glm::normalize(hint - glm::dot(hint, normal) * normal);
    const glm::vec3 right = glm::cross(normal, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, normal, forward)));
}

glm::vec3 RoomSurface::Right() const { return Rotation() * Engine::Math3D::Right; }

glm::vec3 RoomSurface::Forward() const { return Rotation() * Engine::Math3D::Forward; }

glm::vec3 RoomSurface::ToWorld(const glm::vec2& local) const {
    const glm::quat rotation = Rotation();
    return centre + rotation * glm::vec3(local.x, 0.0f, local.y);
}

glm::vec2 RoomSurface::ToLocal(const glm::vec3& world) const {
    const glm::vec3 offset = world - centre;
    return {glm::dot(offset, Right()), glm::dot(offset, Forward())};
}

std::array<glm::vec3, 4> RoomSurface::Corners() const {
    const glm::vec2 half = size * 0.5f;
    return {ToWorld({-half.x, -half.y}), ToWorld({-half.x, half.y}), ToWorld({half.x, half.y}),
            ToWorld({half.x, -half.y})};
}

}  // namespace Sim
