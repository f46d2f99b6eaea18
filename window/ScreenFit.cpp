/*
 * Chooses one scale for both sides, then undoes it to map window points back to the screen.
 */
#include "window/ScreenFit.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Window {

ScreenFit::ScreenFit(glm::ivec2 screen, glm::ivec2 desktop) : screen_(screen) {
    const glm::vec2 room = glm::vec2(desktop) * DesktopShare;
    scale_ = std::min({1.0f, room.x / static_cast<float>(screen.x), room.y / static_cast<float>(screen.y)});
    window_ = glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(screen) * scale_)));
}

glm::vec2 ScreenFit::ToScreen(glm::vec2 windowPoint) const {
    // Adding half aims at the window pixel's centre: at scale 0.5, pixel 10 becomes 10.5 / 0.5 =
    // 21.
    const glm::vec2 onScreen = glm::floor((windowPoint + 0.5f) / scale_);
    const float x = std::clamp(onScreen.x, 0.0f, static_cast<float>(screen_.x - 1));
    const float y = std::clamp(static_cast<float>(screen_.y - 1) - onScreen.y, 0.0f, static_cast<float>(screen_.y - 1));
    return {x, y};
}

}  // namespace Window
