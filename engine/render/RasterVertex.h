#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// A projected vertex: screen pixels (x right, y up from the bottom-left corner), depth 0 (near)
// to 1 (far), 1/w of its clip position for perspective-correct texturing (1 for flat 2D use) and
// its texture coordinate ((0, 0) the image's bottom-left corner, (1, 1) its top-right).
struct RasterVertex {
    glm::vec2 position{0.0f};
    float depth = 0.0f;
    float inverseW = 1.0f;
    glm::vec2 uv{0.0f};
};

}  // namespace Engine
