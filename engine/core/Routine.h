#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Engine {

class Component;
struct RoutineState;

// What a running routine is: the scheduler's record, shared with every handle to it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    explicit operator bool() const { return state_ != nullptr; }
    bool operator==(const RoutineHandle& other) const { return state_ == other.state_; }

    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

namespace Wait {
struct NextFrame {};
struct Seconds {
    double seconds;
};
struct EndOfFrame {};
struct FixedStep {};
}  // namespace Wait

// The value a routine produced at its last step; anything that is not a wait instruction is kept
// as `std::any` and waits one frame.
using YieldValue =
    std::variant<Wait::NextFrame, Wait::Seconds, Wait::EndOfFrame, Wait::FixedStep, RoutineHandle, std::any>;

// A frame routine: a C++20 coroutine that co_yields what it waits for. It is stepped like an
// enumerator (MoveNext / Current) by the scheduler, or by another routine that wraps it.
class Routine {
public:
    struct promise_type {
        // Declared so the promise is no aggregate: C++20 would otherwise build it from the
        // coroutine's own arguments.
        promise_type() = default;

        YieldValue current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Wait instructions and handles select their own alternative; any other value lands in std::any.
        std::suspend_always yield_value(YieldValue value) {
            current = std::move(value);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    // Runs to the next co_yield; false once the body has returned. An exception from the body
    // passes to the caller.
    bool MoveNext();
    bool Done() const { return !handle_ || handle_.done(); }
    const YieldValue& Current() const { return handle_.promise().current; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace Engine
