#pragma once

#include "engine/core/Subscription.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace Engine {

// A multicast listener list. Listeners added as (object, method) are removed by the same pair;
// any other callable is added with a token. A listener whose lifetime is an object's is added with
// Subscribe, whose Subscription removes it when it goes. Raising runs a snapshot in insertion
// order, so a listener may add or remove listeners while it runs; a removed listener that is still
// in the snapshot does not run.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Callable>
    Token Add(Callable&& callable) {
        return Insert(std::function<void(Args...)>(std::forward<Callable>(callable)), nullptr, MethodKey{});
    }

    template <class Callable>
    Subscription Subscribe(Callable&& callable) {
        return SubscriptionFor(Add(std::forward<Callable>(callable)));
    }
    template <class O, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(O* object, Method method) {
        return Subscribe([object, method](Args... args) { (object->*method)(args...); });
    }

    // `method` may belong to a base class of the object's; the pair is keyed on the class that
    // declares it, so Remove finds it whichever pointer type the caller holds.
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Add(O* object, R (C::*method)(Params...)) {
        C* target = object;
        Insert([target, method](Args... args) { (target->*method)(args...); }, target, KeyOf(method));
    }
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Add(const O* object, R (C::*method)(Params...) const) {
        const C* target = object;
        Insert([target, method](Args... args) { (target->*method)(args...); }, target, KeyOf(method));
    }

    void Remove(Token token) {
        Erase([token](const Listener& l) { return l.token == token; });
    }

    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Remove(O* object, R (C::*method)(Params...)) {
        RemovePair(static_cast<const C*>(object), KeyOf(method));
    }
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Remove(const O* object, R (C::*method)(Params...) const) {
        RemovePair(static_cast<const C*>(object), KeyOf(method));
    }

    void RemoveAll() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }

    // Allocates nothing for up to InlineSnapshot listeners.
    void Invoke(Args... args) const {
        const Snapshot snapshot(listeners_);
        for (const auto& listener : snapshot.Listeners()) {
            if (!listener->removed) listener->call(args...);
        }
    }

    std::size_t Count() const { return listeners_.size(); }

private:
    // Long enough for a pointer to any member function.
    using MethodKey = std::array<unsigned char, 4 * sizeof(void*)>;

    // Shared with the raises running it, so that a raise outlives changes to the list and the end
    // of the event itself, and a stateful callable keeps its state across raises.
    struct Listener {
        std::function<void(Args...)> call;
        Token token;
        const void* object;
        MethodKey method;
        bool removed = false;
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    static constexpr std::size_t InlineSnapshot = 16;

    // The listeners as a raise found them, in place for a short list.
    class Snapshot {
    public:
        explicit Snapshot(const std::vector<ListenerPtr>& listeners) : count_(listeners.size()) {
            if (count_ <= InlineSnapshot) {
                std::copy(listeners.begin(), listeners.end(), inline_.begin());
            } else {
                spilled_ = listeners;
            }
        }
        std::span<const ListenerPtr> Listeners() const {
            if (count_ <= InlineSnapshot) return {inline_.data(), count_};
            return spilled_;
        }

    private:
        std::size_t count_;
        std::array<ListenerPtr, InlineSnapshot> inline_;
        std::vector<ListenerPtr> spilled_;
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Token Insert(std::function<void(Args...)> call, const void* object, const MethodKey& method) {
        Token token = ++lastToken_;
        listeners_.push_back(std::make_shared<Listener>(Listener{std::move(call), token, object, method}));
        return token;
    }

    void RemovePair(const void* object, const MethodKey& key) {
        Erase([&](const Listener& l) { return l.object == object && l.method == key; });
    }

    template <class Pred>
    void Erase(Pred pred) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (pred(**it)) {
                (*it)->removed = true;
                listeners_.erase(it);
                return;
            }
        }
    }

    Subscription SubscriptionFor(Token token) {
        if (!alive_) alive_ = std::make_shared<char>();
        return Subscription(
            alive_, this, [](void* event, Token t) { static_cast<Event*>(event)->Remove(t); }, token);
    }

    std::vector<ListenerPtr> listeners_;
    Token lastToken_ = 0;
    // Made by the first Subscribe; subscriptions watch it to know whether the event still exists.
    std::shared_ptr<char> alive_;
};

}  // namespace Engine
