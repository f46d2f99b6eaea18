#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;

struct RoutineState {
    enum class WaitKind { NextFrame, Seconds, EndOfFrame, FixedStep, Routine };

    Routine routine;
    // Weak: a routine whose owner is gone ends instead of resuming into freed memory.
    Ref<Component> owner;
    bool running = true;
    bool executing = false;
    WaitKind wait = WaitKind::NextFrame;
    std::int64_t waitFrame = 0;
    double resumeAt = 0;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

// Runs every routine of one scene at the points of the frame its wait names.
class RoutineScheduler {
public:
    // Runs the first step at once; an exception from it passes to the caller and ends the routine.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);

    // The resume points of the frame. Frame loop only: steps 4, 6 and 9.
    void ResumeFixedStep();
    // Routines waiting for the next frame, for seconds, or on any other value.
    void ResumeFrame();
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

private:
    using StatePtr = std::shared_ptr<RoutineState>;

    template <class Ready>
    void ResumeWhere(Ready ready);
    void Step(const StatePtr& state, bool rethrow);
    void Fail(const StatePtr& state, bool rethrow, const char* what);
    // Records what the routine now waits for; true when that is already over.
    bool Park(const StatePtr& state);
    void End(std::vector<StatePtr> states);
    void Release(RoutineState& state);
    void Compact();

    std::vector<StatePtr> routines_;
};

}  // namespace Engine
