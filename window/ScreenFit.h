#pragma once

#include <glm/vec2.hpp>

namespace Window {

// How the phone's screen sits in the desktop window: shrunk, never enlarged, to fit the desktop
// with a margin, and the mapping from window pixels back to the screen's.
class ScreenFit {
public:
    // The share of the desktop the window may take along each side.
    static constexpr float DesktopShare = 0.9f;

    // `screen` and `desktop` in pixels, each side at least 1.
    ScreenFit(glm::ivec2 screen, glm::ivec2 desktop);

    float Scale() const { return scale_; }
    glm::ivec2 WindowSize() const { return window_; }

    // A window pixel (x to the right, y down from the top-left corner, possibly outside the
    // window while the mouse is held) as the screen pixel under it: whole pixels, y up from the
    // bottom-left corner, kept on the screen.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

private:
    glm::ivec2 screen_;
    float scale_ = 1;
    glm::ivec2 window_;
};

}  // namespace Window
