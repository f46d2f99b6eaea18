#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    state->owner = &owner;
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
        if (state->running && state->owner == &owner) owned.push_back(state);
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
        if (state->running && !state->executing && ready(*state)) Step(state, false);
    }
    Compact();
}

void RoutineScheduler::Step(const StatePtr& state, bool rethrow) {
    bool more = false;
    state->executing = true;
    try {
        more = state->routine.MoveNext();
    } catch (const std::exception& error) {
        state->executing = false;
        End({state});
        if (rethrow) throw;
        Log::Error(std::string("Routine on '") + state->owner->GetGameObject().Name() + "' failed: " + error.what());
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
    Park(state);
}

void RoutineScheduler::Park(const StatePtr& state) {
    state->waitFrame = Time::FrameCount();
    std::visit(Overloaded{
                   [&](const Wait::NextFrame&) { state->wait = RoutineState::WaitKind::NextFrame; },
                   [&](const Wait::Seconds& w) {
                       state->wait = RoutineState::WaitKind::Seconds;
                       state->resumeAt = Time::SinceStart() + w.seconds;
                   },
                   [&](const Wait::EndOfFrame&) { state->wait = RoutineState::WaitKind::EndOfFrame; },
                   [&](const Wait::FixedStep&) { state->wait = RoutineState::WaitKind::FixedStep; },
                   [&](const RoutineHandle& awaited) {
                       state->wait = RoutineState::WaitKind::Routine;
                       if (awaited.IsRunning()) {
                           awaited.State()->waiters.push_back(state);
                       } else {
                           Step(state, false);  // nothing left to wait for
                       }
                   },
                   [&](const std::any&) { state->wait = RoutineState::WaitKind::NextFrame; },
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
