#pragma once

#include "sim/room/VirtualRoom.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sim {

// What a pattern draws at a point of a face, as a colour to multiply the material's colour by:
// `at` is the point in metres from the face's bottom-left corner (x across, y up the face as
// seen from its front), `size` the face's size in metres. Deterministic: a room always looks
// the same.
class SurfacePattern {
public:
    static glm::vec3 At(RoomPattern pattern, const glm::vec2& at, const glm::vec2& size);

    // Smooth noise in 0..1 with features about 1 unit apart; `seed` picks an unrelated field.
    static float Noise(const glm::vec2& point, int seed);
};

}  // namespace Sim
