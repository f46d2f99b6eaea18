/*
 * Advances the game by one frame of a fixed length, with time taken from the frame count and not
 * from a clock. Scene passes, routines and the plugged-in systems take turns in one fixed order.
 * Objects marked for destroy are flushed last.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/EngineFaults.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

FrameLoop::FrameLoop(Scene& scene, double frameTime) : scene_(scene), frameTime_(frameTime) { Time::Reset(); }

void FrameLoop::RunFrame() {
    Time::frameCount_ += 1;
    Time::deltaTime_ = static_cast<float>(frameTime_);
    // From the frame count, so that long runs do not drift.
    Time::sinceStart_ = static_cast<double>(Time::frameCount_) * frameTime_;

    MainThreadQueue::Instance().Drain();

    ForEachSystem(&FrameSystem::ReadInput);
    // The queue is emptied before delivery, so an event queued by an OnGUI handler waits for the
    // next frame and cannot disturb this loop.
    for (const auto& event : std::exchange(guiEvents_, {})) scene_.DeliverGuiEvent(event);

    fixedAccumulator_ += frameTime_;
    const double fixedStep = Time::FixedDeltaTime();
    // Inside a fixed step, DeltaTime is the step, as FixedUpdate code expects.
    Time::deltaTime_ = Time::FixedDeltaTime();
    // The small margin keeps a step that rounding would lose. With a step of 0.02 and frames of
    // 1/60, the sixth frame brings the remainder to just about 0.02, and its step must still run.
    while (fixedAccumulator_ + 1e-9 >= fixedStep) {
        fixedAccumulator_ -= fixedStep;
        scene_.RunFixedUpdate();
        scene_.Routines().ResumeFixedStep();
    }
    Time::deltaTime_ = static_cast<float>(frameTime_);

    ForEachSystem(&FrameSystem::DispatchPointer);
    scene_.RunStarts();
    scene_.RunUpdate();

    scene_.Routines().ResumeFrame();

    scene_.RunLateUpdate();

    ForEachSystem(&FrameSystem::Draw);

    scene_.Routines().ResumeEndOfFrame();
    ForEachSystem(&FrameSystem::AfterEndOfFrame);

    scene_.FlushDestroyed();
}

void FrameLoop::ForEachSystem(void (FrameSystem::*step)()) {
    // By index: a system may add another while it runs.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        // Caught per system, so that one that throws does not keep the others from this step.
        try {
            (systems_[i]->*step)();
        } catch (const std::exception& error) {
            EngineFaults::Report(EngineFaults::InFrame(Time::FrameCount(), error.what()));
        }
    }
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void FrameLoop::RunFor(double seconds) {
    // The margin stops rounding from adding a frame: 0.05 seconds at 1/60 is 3 frames, even if the
    // division gives slightly more than 3.
    int frames = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9));
    RunFrames(frames);
}

}  // namespace Engine
