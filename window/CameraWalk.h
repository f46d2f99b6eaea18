#pragma once

#include "sim/commands/Camera.h"
#include "sim/room/CameraPlacement.h"
#include "window/WindowEvent.h"

#include <optional>
#include <set>

namespace Window {

// The AR camera walked through the room with held keys, a frame at a time: W and S forward and
// back and A and D to the sides, level with the floor whatever the tilt; E rises and Q sinks; the
// left and right arrows turn and the up and down arrows tilt. Poses are rounded to a millimetre
// and a hundredth of a degree, so a recording reads plainly.
class CameraWalk {
public:
    static constexpr float WalkSpeed = 1.0f;   // metres a second
    static constexpr float RiseSpeed = 0.5f;   // metres a second
    static constexpr float TurnSpeed = 60.0f;  // degrees a second
    static constexpr float TiltSpeed = 45.0f;  // degrees a second
    // The tilt stops short of looking straight down or up, where turning would spin the view.
    static constexpr float MaxTilt = 89.0f;

    // A key that does not move the camera changes nothing.
    void Press(Key key);
    void Release(Key key) { held_.erase(key); }

    // The line that puts the camera where the held keys take it from `from` in a frame of
    // `seconds`; nothing while no key that moves it is held.
    std::optional<Sim::Commands::Camera> Step(const Sim::CameraPlacement& from, float seconds) const;

private:
    // +1 while `more` is held, -1 while `less` is, 0 for both or neither.
    float Axis(Key more, Key less) const;

    std::set<Key> held_;
};

}  // namespace Window
