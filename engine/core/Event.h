#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A multicast listener list. Listeners added as (object, method) are removed by the same pair;
// any other callable is added with a token. Raising runs a snapshot in insertion order, so a
// listener may add or remove listeners while it runs; a removed listener that is still in the
// snapshot does not run.
template <class... Args>
class Event {
public:
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Callable>
    Token Add(Callable&& callable) {
        return Insert(std::function<void(Args...)>(std::forward<Callable>(callable)), nullptr, {});
    }

    // `method` may belong to a base class of the object's; the pair is keyed on the class that
    // declares it, so Remove finds it whichever pointer type the caller holds.
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Add(O* object, R (C::*method)(Params...)) {
        C* target = object;
        Insert([target, method](Args... args) { (target->*method)(args...); }, target, MethodKey(method));
    }
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Add(const O* object, R (C::*method)(Params...) const) {
        const C* target = object;
        Insert([target, method](Args... args) { (target->*method)(args...); }, target, MethodKey(method));
    }

    void Remove(Token token) {
        Erase([token](const Listener& l) { return l.token == token; });
    }

    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Remove(O* object, R (C::*method)(Params...)) {
        RemovePair(static_cast<const C*>(object), MethodKey(method));
    }
    template <class O, class C, class R, class... Params>
        requires std::derived_from<O, C>
    void Remove(const O* object, R (C::*method)(Params...) const) {
        RemovePair(static_cast<const C*>(object), MethodKey(method));
    }

    void RemoveAll() {
        for (auto& l : listeners_) *l.removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot) {
            if (!*listener.removed) (*listener.call)(args...);
        }
    }

    std::size_t Count() const { return listeners_.size(); }

private:
    struct Listener {
        // Shared with raise snapshots, so a stateful callable keeps its state across raises.
        std::shared_ptr<std::function<void(Args...)>> call;
        Token token;
        const void* object;
        std::vector<unsigned char> method;
        std::shared_ptr<bool> removed;
    };

    template <class M>
    static std::vector<unsigned char> MethodKey(M method) {
        std::vector<unsigned char> key(sizeof(M));
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    Token Insert(std::function<void(Args...)> call, const void* object, std::vector<unsigned char> method) {
        Token token = ++lastToken_;
        listeners_.push_back({std::make_shared<std::function<void(Args...)>>(std::move(call)), token, object,
                              std::move(method), std::make_shared<bool>(false)});
        return token;
    }

    void RemovePair(const void* object, const std::vector<unsigned char>& key) {
        Erase([&](const Listener& l) { return l.object == object && l.method == key; });
    }

    template <class Pred>
    void Erase(Pred pred) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (pred(*it)) {
                *it->removed = true;
                listeners_.erase(it);
                return;
            }
        }
    }

    std::vector<Listener> listeners_;
    Token lastToken_ = 0;
};

}  // namespace Engine
