#pragma once

#include "engine/ar/Pose.h"

#include <glm/vec3.hpp>

namespace Sim {

// Where a script puts the phone in the room: a position in metres and the engine's Euler angles
// in degrees (positive yaw turns right, positive pitch looks down, roll about the view).
struct CameraPlacement {
    glm::vec3 position{0.0f, 1.4f, 0.0f};
    float yaw = 0;
    float pitch = 0;
    float roll = 0;

    Engine::Pose ToPose() const;
    // The placement a share `t` (0..1) of the way from `from` to `to`, each angle turning the
    // shorter way round.
    static CameraPlacement Between(const CameraPlacement& from, const CameraPlacement& to, float t);

    bool operator==(const CameraPlacement&) const = default;
};

}  // namespace Sim
