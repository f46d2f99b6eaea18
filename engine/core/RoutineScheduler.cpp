#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/EngineFaults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// Game time accumulates 1/60 s steps, so a wait of exactly N frames lands a hair early or late.
constexpr double kTimeTolerance = 1e-6;

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// clang 14 (the fuzz build) does not deduce aggregate template arguments without a guide.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

bool Routine::MoveNext() {
    if (Done()) return false;
    handle_.resume();
    if (handle_.promise().error) {
        auto error = std::exchange(handle_.promise().error, nullptr);
        std::rethrow_exception(error);
    }
    return !handle_.done();
}

bool RoutineHandle::IsRunning() const { return state_ && state_->running; }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->routine = std::move(routine);
    state->owner = Ref<Component>(&owner);
    routines_.push_back(state);
    Step(state, true);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.IsRunning()) End({handle.State()});
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    std::vector<StatePtr> owned;
    for (auto& state : routines_) {
        if (state->running && state->owner.Get() == &owner) owned.push_back(state);
    }
    if (!owned.empty()) End(std::move(owned));
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineState::WaitKind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() {
    const auto frame = Time::FrameCount();
    const auto now = Time::SinceStart();
    ResumeWhere([frame, now](const RoutineState& s) {
        if (s.waitFrame >= frame) return false;
        if (s.wait == RoutineState::WaitKind::NextFrame) return true;
        return s.wait == RoutineState::WaitKind::Seconds && now + kTimeTolerance >= s.resumeAt;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineState::WaitKind::EndOfFrame; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const StatePtr& s) { return s->running; }));
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines parked during this pass wait for the next one.
    auto snapshot = routines_;
    for (auto& state : snapshot) {
        // A routine whose owner is gone is stepped too: Step ends it.
        if (state->running && !state->executing && (!state->owner || ready(*state))) Step(state, false);
    }
    Compact();
}

void RoutineScheduler::Step(const StatePtr& state, bool rethrow) {
    // A loop, not recursion: a routine may wait on any number of routines that already ended.
    for (;;) {
        if (!state->owner) {
            // Its owner was freed without a teardown (e.g. added to an object already being
            // destroyed); the routine must not touch it again.
            End({state});
            return;
        }
        bool more = false;
        state->executing = true;
        try {
            more = state->routine.MoveNext();
        } catch (const std::exception& error) {
            Fail(state, rethrow, error.what());
            if (rethrow) throw;
            return;
        } catch (...) {
            Fail(state, rethrow, "an exception of unknown type");
            if (rethrow) throw;
            return;
        }
        state->executing = false;
        if (!state->running) {
            // Stopped from inside its own step; its frame could not be released while it ran.
            Release(*state);
            return;
        }
        if (!more) {
            End({state});
            return;
        }
        if (!Park(state)) return;
    }
}

void RoutineScheduler::Fail(const StatePtr& state, bool rethrow, const char* what) {
    state->executing = false;
    Component* owner = state->owner.Get();
    End({state});
    if (rethrow) return;  // the starter gets the exception itself
    EngineFaults::Report("Routine on '" +
                         (owner ? owner->GetGameObject().Path() : std::string("a destroyed component")) +
                         "' failed: " + what);
}

bool RoutineScheduler::Park(const StatePtr& state) {
    using WaitKind = RoutineState::WaitKind;
    state->waitFrame = Time::FrameCount();
    return std::visit(Overloaded{
                          [&](const Wait::NextFrame&) {
                              state->wait = WaitKind::NextFrame;
                              return false;
                          },
                          [&](const Wait::Seconds& w) {
                              state->wait = WaitKind::Seconds;
                              state->resumeAt = Time::SinceStart() + w.seconds;
                              return false;
                          },
                          [&](const Wait::EndOfFrame&) {
                              state->wait = WaitKind::EndOfFrame;
                              return false;
                          },
                          [&](const Wait::FixedStep&) {
                              state->wait = WaitKind::FixedStep;
                              return false;
                          },
                          [&](const RoutineHandle& awaited) {
                              state->wait = WaitKind::Routine;
                              if (!awaited.IsRunning()) return true;  // nothing left to wait for
                              awaited.State()->waiters.push_back(state);
                              return false;
                          },
                          [&](const std::any&) {
                              state->wait = WaitKind::NextFrame;
                              return false;
                          },
                      },
                      state->routine.Current());
}

void RoutineScheduler::End(std::vector<StatePtr> states) {
    // Mark every routine first, so that routines ending together never wake one another.
    for (auto& state : states) state->running = false;
    std::vector<StatePtr> woken;
    for (auto& state : states) {
        if (!state->executing) Release(*state);
        for (auto& weak : state->waiters) {
            auto waiter = weak.lock();
            if (waiter && waiter->running && waiter->wait == RoutineState::WaitKind::Routine) woken.push_back(waiter);
        }
        state->waiters.clear();
    }
    for (auto& waiter : woken) {
        if (waiter->running && !waiter->executing) Step(waiter, false);
    }
}

void RoutineScheduler::Release(RoutineState& state) { state.routine = Routine(); }

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const StatePtr& s) { return !s->running; });
}

}  // namespace Engine
