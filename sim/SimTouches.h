#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/device/TouchDevice.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Sim {

// The simulated touch screen. A script says where each finger is; once per frame, when the frame
// reads its input (step 3), the fingers become that frame's touch list: a new finger is Began, one
// that moved since the last frame Moved (with the movement as its delta), one that did not
// Stationary, and a lifted one Ended at its last position, after which it leaves the list. The
// list keeps the order in which the fingers went down. Main thread only.
class SimTouches : public Engine::TouchDevice, public Engine::FrameSystem {
public:
    // The finger is on the screen at `position` (pixels, y up) from the next frame on: it goes
    // down if it is not down yet, otherwise it moves there. Throws InvalidOperationError for a
    // finger that was lifted and has not reported its end yet.
    void Press(int fingerId, glm::vec2 position);
    // The finger lifts; the next frame reports it Ended. A finger that went down since the last
    // frame first reports Began, then Ended the frame after. Lifting a finger that is not down is
    // an InvalidOperationError.
    void Release(int fingerId);
    bool IsDown(int fingerId) const;
    // Lifted, and its end not yet reported by a frame: until then it cannot be pressed again.
    bool IsLifting(int fingerId) const;
    // Some finger is lifting.
    bool AnyLifting() const;

    const std::vector<Engine::Touch>& Touches() const override { return touches_; }

    // Frame step 3: turns the fingers into this frame's touch list.
    void ReadInput() override;

private:
    enum class State { Pressed, Down, PressedThenLifted, Lifted, Gone };
    struct Finger {
        int id = 0;
        glm::vec2 position{0, 0};
        glm::vec2 reported{0, 0};  // where the last frame saw it
        State state = State::Pressed;
    };

    static bool IsLifting(const Finger& finger);
    Finger* Find(int fingerId);
    const Finger* Find(int fingerId) const;

    std::vector<Finger> fingers_;
    std::vector<Engine::Touch> touches_;
};

}  // namespace Sim
