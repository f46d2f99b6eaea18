#pragma once

#include <glm/vec2.hpp>

#include <functional>

namespace Sim {

class Session;
class SimScreen;

// Plays scripted touch gestures through the phone's touch screen, running the frames they span.
// Every gesture puts its fingers down in one frame, spends its duration (rounded up to whole
// frames) held still or moving, and lifts them in the frame after; a tap is a hold of no time,
// so its finger is down for one frame and up in the next. Gestures stop early when the app ends.
class GesturePlayer {
public:
    // The finger a one-finger gesture uses; a twist adds the next one.
    static constexpr int FirstFinger = 0;

    explicit GesturePlayer(Session& session) : session_(session) {}

    // `onDown` runs after the frame in which the finger went down (the runner reads who got the
    // touch there).
    void Tap(glm::vec2 point, const std::function<void()>& onDown = {});
    void Hold(glm::vec2 point, double seconds);
    // From `from` to `to` in a straight line, in equal steps one frame apart, the last reaching `to`.
    void Drag(glm::vec2 from, glm::vec2 to, double seconds);
    // Two fingers opposite each other on a circle around the screen centre (radius: a quarter of
    // the shorter side), turning `degrees` counter-clockwise (negative: clockwise).
    void Twist(double degrees, double seconds);
    // Where a twist's finger (0 or 1, FirstFinger + finger) is once the pair has turned `radians`
    // from the x axis: the first on that side of the centre, the second opposite.
    static glm::vec2 TwistPoint(const SimScreen& screen, double radians, int finger);

private:
    // Where each finger is at step i of n (0: down); one frame per step, then a frame to lift.
    using Placement = std::function<void(int step, int steps)>;
    void Play(int steps, const Placement& place, int fingers, const std::function<void()>& onDown);
    void Still(glm::vec2 point, int steps, const std::function<void()>& onDown);
    int MoveSteps(double seconds) const;

    Session& session_;
};

}  // namespace Sim
