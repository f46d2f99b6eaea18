#pragma once

#include "engine/core/GuiEvent.h"

#include <vector>

namespace Engine {

class Scene;

// What the layers above the core plug into the frame: input, pointer dispatch, drawing and the
// work that follows the end-of-frame routines (screen captures). Only the frame loop calls these.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void ReadInput() {}
    virtual void DispatchPointer() {}
    virtual void Draw() {}
    virtual void AfterEndOfFrame() {}
};

// Runs one frame at a time in the engine's fixed order:
//  1 time advances, 2 queued main-thread work, 3 input and key events to OnGUI, 4 fixed steps
//  (FixedUpdate, then fixed-step routines), 5 pointer dispatch, Start, Update, 6 frame and
//  seconds routines, 7 LateUpdate, 8 drawing, 9 end-of-frame routines and captures, 10 destroys.
class FrameLoop {
public:
    static constexpr double DefaultFrameTime = 1.0 / 60.0;

    explicit FrameLoop(Scene& scene, double frameTime = DefaultFrameTime);

    // A system added while a frame runs takes part from its next step on.
    void AddSystem(FrameSystem& system) { systems_.push_back(&system); }
    // Delivered to OnGUI in step 3 of the next frame.
    void QueueGuiEvent(const GuiEvent& event) { guiEvents_.push_back(event); }

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until at least `seconds` of game time have passed.
    void RunFor(double seconds);

    Scene& GetScene() const { return scene_; }
    double FrameTime() const { return frameTime_; }

private:
    void ForEachSystem(void (FrameSystem::*step)());

    Scene& scene_;
    double frameTime_;
    double fixedAccumulator_ = 0;
    std::vector<FrameSystem*> systems_;
    std::vector<GuiEvent> guiEvents_;
};

}  // namespace Engine
