#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace RefDetail {
// Raises NullReferenceError for a Ref<target> that is used while empty.
[[noreturn]] void ThrowEmpty(const std::type_info& target);
}  // namespace RefDetail

// A weak handle to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return IsAlive() ? target_ : nullptr; }
    // Using an empty or destroyed target is a NullReferenceError, not a crash.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = Get();
        if (!target) RefDetail::ThrowEmpty(typeid(T));
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    bool IsAlive() const {
        if (!target_) return false;
        auto token = token_.lock();
        return token && *token;
    }

    void Reset(T* target) {
        target_ = target;
        if (target) token_ = static_cast<const Object*>(target)->LivenessToken();
    }

    T* target_ = nullptr;
    std::weak_ptr<bool> token_;
};

// Whether T is a Ref, and what it refers to, for code that handles references apart from values.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

}  // namespace Engine
