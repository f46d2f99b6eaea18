#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace MVC::Content::Services {

// Runs a routine on `owner` and keeps the last value of kind T it produced. Callers wait on
// Coroutine() and read Result() afterwards. Every other value the routine yields passes through,
// so the engine waits on whatever the routine waits on.
template <class T>
class CoroutineWithData {
public:
    CoroutineWithData(Engine::Component& owner, Engine::Routine target)
        : state(std::make_shared<State>(std::move(target))), coroutine(owner.StartRoutine(Run(state))) {}

    // The last T the routine produced; empty before the first.
    const std::optional<T>& Result() const { return state->result; }
    const Engine::RoutineHandle& Coroutine() const { return coroutine; }

private:
    // Shared with the running routine, which may outlive this object.
    struct State {
        explicit State(Engine::Routine target) : target(std::move(target)) {}
        Engine::Routine target;
        std::optional<T> result;
    };

    static Engine::Routine Run(std::shared_ptr<State> state) {
        while (state->target.MoveNext()) {
            const Engine::YieldValue current = state->target.Current();
            if (const auto* value = std::get_if<std::any>(&current)) {
                if (const T* typed = std::any_cast<T>(value)) state->result = *typed;
            }
            co_yield current;
        }
    }

    std::shared_ptr<State> state;
    Engine::RoutineHandle coroutine;
};

}  // namespace MVC::Content::Services
