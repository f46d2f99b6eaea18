/*
 * Turns each gesture into a series of finger positions that Play feeds to the touch screen, one
 * frame at a time. Tap and Hold share Still, which presses the same point at every step; Drag and
 * Twist compute a new position from the step number. Positions are set before each frame runs, and
 * a last frame delivers the lift.
 */
#include "sim/GesturePlayer.h"

#include "sim/Session.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {

// At least 1, since Drag and Twist divide by the step count.
int GesturePlayer::MoveSteps(double seconds) const {
    return static_cast<int>(std::max<std::int64_t>(1, session_.FramesFor(seconds)));
}

void GesturePlayer::Play(int steps, const Placement& place, int fingers, const std::function<void()>& onDown) {
    SimTouches& touches = session_.Phone().Touches();
    // Both ends count: 3 steps run four frames with the fingers down, then one more for the lift.
    for (int step = 0; step <= steps; ++step) {
        place(step, steps);
        // Once the app has ended, no finger is released and no further frame is run.
        if (!session_.RunFrame()) return;
        if (step == 0 && onDown) onDown();
    }
    for (int finger = FirstFinger; finger < FirstFinger + fingers; ++finger) touches.Release(finger);
    session_.RunFrame();
}

void GesturePlayer::Still(glm::vec2 point, int steps, const std::function<void()>& onDown) {
    Play(
        steps, [&](int, int) { session_.Phone().Touches().Press(FirstFinger, point); }, 1, onDown);
}

void GesturePlayer::Tap(glm::vec2 point, const std::function<void()>& onDown) { Still(point, 0, onDown); }

void GesturePlayer::Hold(glm::vec2 point, double seconds) {
    Still(point, static_cast<int>(session_.FramesFor(seconds)), {});
}

void GesturePlayer::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
    Play(MoveSteps(seconds),
         [&](int step, int steps) {
             const float t = static_cast<float>(step) / static_cast<float>(steps);
             session_.Phone().Touches().Press(FirstFinger, from + (to - from) * t);
         },
         1, {});
}

void GesturePlayer::Twist(double degrees, double seconds) {
    Play(MoveSteps(seconds),
         [&](int step, int steps) {
             const double turned = glm::radians(degrees) * step / steps;
             for (int finger = 0; finger < 2; ++finger) {
                 session_.Phone().Touches().Press(FirstFinger + finger,
                                                  TwistPoint(session_.Phone().Screen(), turned, finger));
             }
         },
         2, {});
}

glm::vec2 GesturePlayer::TwistPoint(const SimScreen& screen, double radians, int finger) {
    const glm::vec2 centre(static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2);
    const float radius = static_cast<float>(std::min(screen.Width(), screen.Height())) / 4;
    // The second finger is half a turn on. On a 1080 by 1920 screen the radius is 270, so at 0
    // radians the fingers are at (810, 960) and (270, 960).
    const double angle = radians + finger * glm::pi<double>();
    return centre + radius * glm::vec2(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
}

}  // namespace Sim
