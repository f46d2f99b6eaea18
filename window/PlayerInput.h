#pragma once

#include "sim/ScenarioCommand.h"
#include "window/CameraWalk.h"
#include "window/WindowEvent.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Sim {
class SimARTracking;
class SimScreen;
}  // namespace Sim

namespace Window {

// What the person does at the window, as the scenario lines that do the same on the phone:
// - the left mouse button is a finger: it touches, moves with the mouse and lifts;
// - with Ctrl held as the button goes down, the drag is a twist: two fingers opposite each other
//   on the twist circle about the screen centre, the first on the side of the mouse;
// - Escape and Backspace are the back key; R turns the phone to the next of portrait,
//   landscape-left, portrait-upside-down and landscape-right; F12 takes a snapshot;
// - while an AR session runs, held keys walk the AR camera (CameraWalk).
// Fingers are placed on whole pixels once a frame, where the mouse last was, so that a recorded
// session holds one line per finger and frame. Main thread only.
class PlayerInput {
public:
    PlayerInput(const Sim::SimScreen& screen, const Sim::SimARTracking& tracking)
        : screen_(screen), tracking_(tracking) {}

    // Adds the lines the event asks for to `lines`.
    void Take(const WindowEvent& event, std::vector<Sim::ScenarioAction>& lines);
    // Adds the lines that put each held finger where the mouse now is, for fingers that moved,
    // and the AR camera where the held keys take it in a frame.
    void BeforeFrame(std::vector<Sim::ScenarioAction>& lines);

private:
    enum class Gesture { None, Finger, Twist };

    // Where the gesture's fingers go for the mouse at `pointer_`.
    std::vector<glm::vec2> FingerPoints() const;
    void Lift(std::vector<Sim::ScenarioAction>& lines);
    void PressKey(Key key, std::vector<Sim::ScenarioAction>& lines);

    void PlaceFingers(std::vector<Sim::ScenarioAction>& lines);

    const Sim::SimScreen& screen_;
    const Sim::SimARTracking& tracking_;
    CameraWalk walk_;
    Gesture gesture_ = Gesture::None;
    glm::vec2 pointer_{0, 0};
    std::vector<glm::vec2> placed_;  // where each finger of the gesture was put last; empty before
    int snapshots_ = 0;
};

}  // namespace Window
