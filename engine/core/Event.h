#pragma once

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

    template <class C, class R, class... Params>
    void Add(C* object, R (C::*method)(Params...)) {
        Insert([object, method](Args... args) { (object->*method)(args...); }, object, MethodKey(method));
    }

    void Remove(Token token) {
        Erase([token](const Listener& l) { return l.token == token; });
    }

    template <class C, class R, class... Params>
    void Remove(C* object, R (C::*method)(Params...)) {
        auto key = MethodKey(method);
        Erase([&](const Listener& l) { return l.object == object && l.method == key; });
    }

    void RemoveAll() {
        for (auto& l : listeners_) *l.removed = true;
        listeners_.clear();
    }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot) {
            if (!*listener.removed) listener.call(args...);
        }
    }

    std::size_t Count() const { return listeners_.size(); }

private:
    struct Listener {
        std::function<void(Args...)> call;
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
        listeners_.push_back({std::move(call), token, object, std::move(method), std::make_shared<bool>(false)});
        return token;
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
