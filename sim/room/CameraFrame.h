#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sim {

// The phone camera's picture, 4:3 and held the way the screen is, and the part of it a screen
// shows: the picture is cropped to the screen's shape, so the screen is filled along the side
// that fits tighter.
class CameraFrame {
public:
    // `longSideFieldOfView`: degrees along the picture's long side.
    CameraFrame(int screenWidth, int screenHeight, float longSideFieldOfView);

    bool Portrait() const { return portrait_; }
    // The vertical field of view, degrees, of the part the screen shows.
    float ScreenFieldOfView() const;
    // The shares of the picture's width and height that the screen shows.
    glm::vec2 Shown() const { return shown_; }

    // The direction, in the camera's axes (x right, y up, z forward) and 1 long along z, through a
    // point of the whole picture given as shares of its width and height from its top-left corner.
    glm::vec3 Through(const glm::vec2& pictureShare) const;

    bool operator==(const CameraFrame&) const = default;

private:
    bool portrait_;
    glm::vec2 tanHalf_;  // of the whole picture's width and height
    float shownTanHalfHeight_;
    glm::vec2 shown_;
};

}  // namespace Sim
