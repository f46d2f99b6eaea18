/*
 * Turns window events into scenario lines, some at once and some once a frame. Take records the
 * pointer and the held keys, and writes lines straight away for lifts, back, rotation and
 * snapshots. BeforeFrame then writes the finger and camera lines from that recorded state, so many
 * mouse moves between two frames come out as one position. PlaceFingers and Lift share placed_,
 * which holds what has been written for the current gesture.
 */
#include "window/PlayerInput.h"

#include "engine/core/FrameLoop.h"
#include "sim/GesturePlayer.h"
#include "sim/SimARTracking.h"
#include "sim/SimScreen.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <cmath>

namespace Window {

namespace {

using Engine::ScreenOrientation;
using Sim::GesturePlayer;

ScreenOrientation QuarterTurn(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return ScreenOrientation::LandscapeLeft;
        case ScreenOrientation::LandscapeLeft: return ScreenOrientation::PortraitUpsideDown;
        case ScreenOrientation::PortraitUpsideDown: return ScreenOrientation::LandscapeRight;
        default: return ScreenOrientation::Portrait;
    }
}

}  // namespace

void PlayerInput::Take(const WindowEvent& event, std::vector<Sim::ScenarioAction>& lines) {
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown:
            // A press during a gesture is ignored, and the kind of gesture is fixed here: letting
            // go of Ctrl midway leaves a twist a twist.
            if (gesture_ != Gesture::None) return;
            gesture_ = event.ctrl ? Gesture::Twist : Gesture::Finger;
            pointer_ = event.point;
            return;
        case Kind::PointerMove: pointer_ = event.point; return;
        case Kind::PointerUp:
            if (gesture_ == Gesture::None) return;
            pointer_ = event.point;
            return Lift(lines);
        case Kind::KeyDown: return PressKey(event.key, lines);
        case Kind::KeyUp: return walk_.Release(event.key);
        default: return;
    }
}

std::vector<glm::vec2> PlayerInput::FingerPoints() const {
    if (gesture_ == Gesture::Finger) return {pointer_};
    const glm::vec2 centre(static_cast<float>(screen_.Width()) / 2, static_cast<float>(screen_.Height()) / 2);
    const glm::vec2 toPointer = pointer_ - centre;
    // Only the direction from the centre counts, not the distance. On a 1080 by 2400 screen the
    // centre is (540, 1200), so a mouse at (540, 1500) gives (0, 300), a quarter circle.
    const double angle = std::atan2(toPointer.y, toPointer.x);
    std::vector<glm::vec2> points;
    for (int finger = 0; finger < 2; ++finger) {
        points.push_back(glm::round(GesturePlayer::TwistPoint(screen_, angle, finger)));
    }
    return points;
}

void PlayerInput::BeforeFrame(std::vector<Sim::ScenarioAction>& lines) {
    PlaceFingers(lines);
    // Keys are still recorded while no session runs, so one held since before the session starts
    // to move the camera with its first frame.
    if (!tracking_.SessionRunning()) return;
    if (auto camera = walk_.Step(tracking_.Camera(), static_cast<float>(Engine::FrameLoop::DefaultFrameTime))) {
        lines.emplace_back(*camera);
    }
}

void PlayerInput::PlaceFingers(std::vector<Sim::ScenarioAction>& lines) {
    if (gesture_ == Gesture::None) return;
    const std::vector<glm::vec2> points = FingerPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At the start of a gesture placed_ is empty, so every finger is written once even if the
        // mouse has not moved.
        if (i < placed_.size() && placed_[i] == points[i]) continue;
        lines.emplace_back(
            Sim::Commands::Touch{GesturePlayer::FirstFinger + static_cast<int>(i), points[i].x, points[i].y});
    }
    placed_ = points;
}

void PlayerInput::Lift(std::vector<Sim::ScenarioAction>& lines) {
    // A click between two frames still touches, where the button came up.
    PlaceFingers(lines);
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        lines.emplace_back(Sim::Commands::Lift{GesturePlayer::FirstFinger + static_cast<int>(i)});
    }
    gesture_ = Gesture::None;
    // Were the old points kept, a new click on the same pixel would look unmoved and its touch
    // would be skipped.
    placed_.clear();
}

void PlayerInput::PressKey(Window::Key key, std::vector<Sim::ScenarioAction>& lines) {
    switch (key) {
        case Key::Escape:
        case Key::Backspace: lines.emplace_back(Sim::Commands::Back{}); break;
        case Key::R: lines.emplace_back(Sim::Commands::Rotate{QuarterTurn(screen_.Orientation())}); break;
        // Counted up before use, so the first snapshot is play-1.png.
        case Key::F12: lines.emplace_back(Sim::Commands::Snapshot{fmt::format("play-{}.png", ++snapshots_)}); break;
        default: walk_.Press(key); break;
    }
}

}  // namespace Window
