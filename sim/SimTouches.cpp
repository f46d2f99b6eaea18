/*
 * Keeps the scripted fingers between frames and turns them into one touch list per frame. Press
 * and Release only edit the stored fingers, while ReadInput reports a single phase for each finger
 * and moves its state on. A press and a lift made between the same two frames therefore still come
 * out as two frames, Began and then Ended.
 */
#include "sim/SimTouches.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace Sim {

using Engine::Touch;
using Engine::TouchPhase;

SimTouches::Finger* SimTouches::Find(int fingerId) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == fingerId; });
    return it == fingers_.end() ? nullptr : &*it;
}

const SimTouches::Finger* SimTouches::Find(int fingerId) const { return const_cast<SimTouches*>(this)->Find(fingerId); }

void SimTouches::Press(int fingerId, glm::vec2 position) {
    Finger* finger = Find(fingerId);
    if (!finger) {
        fingers_.push_back({fingerId, position, position, State::Pressed});
        return;
    }
    if (IsLifting(fingerId)) {
        throw Engine::InvalidOperationError(
            fmt::format("SimTouches: finger {} was lifted and ends in the next frame; press it after that", fingerId));
    }
    // The state stays as it is, so a finger pressed at (10,10) and then at (20,20) before any
    // frame gives one Began at (20,20).
    finger->position = position;
}

void SimTouches::Release(int fingerId) {
    if (!IsDown(fingerId)) {
        throw Engine::InvalidOperationError(fmt::format("SimTouches: finger {} is not on the screen", fingerId));
    }
    Finger* finger = Find(fingerId);
    // PressedThenLifted remembers that Began is still owed; going straight to Lifted would report
    // an end for a touch that never started.
    finger->state = finger->state == State::Pressed ? State::PressedThenLifted : State::Lifted;
}

bool SimTouches::IsDown(int fingerId) const {
    const Finger* finger = Find(fingerId);
    return finger && (finger->state == State::Pressed || finger->state == State::Down);
}

bool SimTouches::IsLifting(int fingerId) const {
    const Finger* finger = Find(fingerId);
    return finger && IsLifting(*finger);
}

bool SimTouches::AnyLifting() const {
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& finger) { return IsLifting(finger); });
}

bool SimTouches::IsLifting(const Finger& finger) {
    return finger.state == State::Lifted || finger.state == State::PressedThenLifted;
}

void SimTouches::ReadInput() {
    touches_.clear();
    for (Finger& finger : fingers_) {
        // Measured from what the last frame reported, so several moves between two frames add up
        // to one delta.
        const glm::vec2 delta = finger.position - finger.reported;
        TouchPhase phase = TouchPhase::Stationary;
        switch (finger.state) {
            case State::Pressed:
                phase = TouchPhase::Began;
                finger.state = State::Down;
                break;
            case State::PressedThenLifted:
                phase = TouchPhase::Began;
                finger.state = State::Lifted;
                break;
            case State::Down: phase = delta == glm::vec2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved; break;
            case State::Lifted:
                phase = TouchPhase::Ended;
                finger.state = State::Gone;
                break;
            case State::Gone: break;
        }
        const bool began = phase == TouchPhase::Began;
        touches_.push_back(Touch{finger.id, finger.position, began ? glm::vec2(0, 0) : delta, phase});
        finger.reported = finger.position;
    }
    // Gone fingers are dropped only after the loop, because erasing inside it would upset the
    // iteration; from here on their ids can be pressed anew.
    std::erase_if(fingers_, [](const Finger& finger) { return finger.state == State::Gone; });
}

}  // namespace Sim
