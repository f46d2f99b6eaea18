#include "sim/GesturePlayer.h"

#include "sim/Session.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {

int GesturePlayer::MoveSteps(double seconds) const {
    return static_cast<int>(std::max<std::int64_t>(1, session_.FramesFor(seconds)));
}

void GesturePlayer::Play(int steps, const Placement& place, int fingers, const std::function<void()>& onDown) {
    SimTouches& touches = session_.Phone().Touches();
    for (int step = 0; step <= steps; ++step) {
        place(step, steps);
        if (!session_.RunFrame()) return;
        if (step == 0 && onDown) onDown();
    }
    for (int finger = FirstFinger; finger < FirstFinger + fingers; ++finger) touches.Release(finger);
    session_.RunFrame();
}

void GesturePlayer::Still(glm::vec2 point, int steps, const std::function<void()>& onDown) {
    Play(steps, [&](int, int) { session_.Phone().Touches().Press(FirstFinger, point); }, 1, onDown);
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
    const SimScreen& screen = session_.Phone().Screen();
    const glm::vec2 centre(static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2);
    const float radius = static_cast<float>(std::min(screen.Width(), screen.Height())) / 4;
    Play(MoveSteps(seconds),
         [&](int step, int steps) {
             const double turned = glm::radians(degrees) * step / steps;
             for (int finger = 0; finger < 2; ++finger) {
                 const double angle = turned + finger * glm::pi<double>();
                 const glm::vec2 offset(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
                 session_.Phone().Touches().Press(FirstFinger + finger, centre + radius * offset);
             }
         },
         2, {});
}

}  // namespace Sim
