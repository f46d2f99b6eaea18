#pragma once

#include "sim/room/RoomGeometry.h"
#include "sim/room/VirtualRoom.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <vector>

namespace Sim {

// The light falling on points of a room: each of its lights, with soft shadows from everything
// that is not itself lit from within, and the ambient light, dimmed in corners and where things
// stand close together. Used once per room to bake its pictures.
class RoomLighting {
public:
    // Rays per point that look for nearby things blocking the ambient light, and how far.
    static constexpr int AmbientRays = 12;
    static constexpr float AmbientReach = 0.5f;
    // Of the ambient light, the share that still reaches a point closed in on every side.
    static constexpr float EnclosedAmbient = 0.3f;

    explicit RoomLighting(const VirtualRoom& room);

    // The light per channel (1 is a white surface's full colour) on the front of a face at
    // `point` whose outward unit normal is `normal`.
    glm::vec3 At(const glm::vec3& point, const glm::vec3& normal) const;

    // The most rays At tests against the room's surfaces and boxes, each ray against each: what
    // lighting one point costs.
    std::size_t TestsPerPoint() const;

private:
    // 0 (closed in) .. 1 (open): the ambient light's share at a point.
    float Openness(const glm::vec3& origin, const glm::vec3& normal) const;
    // 0..1: how much of the light's sphere the point sees.
    float Visibility(const glm::vec3& origin, const RoomLight& light) const;
    const VirtualRoom& room_;
    RoomGeometry shadowCasters_;
    std::array<glm::vec3, AmbientRays> hemisphere_;  // about +y, denser toward it
};

}  // namespace Sim
