#pragma once

#include <glm/vec2.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame; positions are pixels, x to the right and y up from the bottom-left.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
