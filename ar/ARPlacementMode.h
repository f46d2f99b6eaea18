#pragma once

#include "engine/core/Component.h"

namespace Engine {
struct Touch;
}

// One way of putting the TV into the camera view. The placement switch keeps exactly one mode
// enabled and forwards the AR page's commands to it.
class ARPlacementMode : public Engine::Component {
public:
    // Starts the mode over.
    virtual void Reset() {}
    // Whether the AR page should show its tap-to-place button; asked every frame.
    virtual bool ShowTapMessage() { return false; }
    // The tap-to-place button.
    virtual void PlaceTV() {}
    // Whether tracking has found a plane; asked every frame.
    virtual bool FoundPlane() { return false; }

protected:
    // Whether the touch lands on a control of the UI, which then has it instead of the room.
    static bool IsOverUI(const Engine::Touch& touch);
};
