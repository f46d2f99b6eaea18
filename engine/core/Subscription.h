#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

// One listener on an Event, removed when the subscription goes (or on Reset): the way to listen for
// as long as an object lives. Move-only. An event that has gone first leaves nothing to remove.
// Main thread only, as events are.
class [[nodiscard]] Subscription {
public:
    using Remover = void (*)(void* event, std::uint64_t token);

    Subscription() = default;
    Subscription(std::weak_ptr<void> eventAlive, void* event, Remover remove, std::uint64_t token)
        : eventAlive_(std::move(eventAlive)), event_(event), remove_(remove), token_(token) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            eventAlive_ = std::move(other.eventAlive_);
            event_ = std::exchange(other.event_, nullptr);
            remove_ = std::exchange(other.remove_, nullptr);
            token_ = other.token_;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener now, if its event still exists; the subscription is empty after it.
    void Reset() {
        if (remove_ && !eventAlive_.expired()) remove_(event_, token_);
        eventAlive_.reset();
        event_ = nullptr;
        remove_ = nullptr;
    }

    // True while the listener is added and its event exists.
    explicit operator bool() const { return remove_ && !eventAlive_.expired(); }

private:
    std::weak_ptr<void> eventAlive_;
    void* event_ = nullptr;
    Remover remove_ = nullptr;
    std::uint64_t token_ = 0;
};

}  // namespace Engine
