#pragma once

#include "engine/core/Errors.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace MVC::Util {

namespace Detail {

// How ForParameterlessConstructor makes "a new T": a value for value types, a new object for
// reference types, which are held as std::shared_ptr.
template <typename T>
struct ParameterlessNew {
    static constexpr bool Possible = std::is_default_constructible_v<T>;
    static T Make() { return T(); }
};

template <typename U>
struct ParameterlessNew<std::shared_ptr<U>> {
    static constexpr bool Possible = std::is_default_constructible_v<U>;
    static std::shared_ptr<U> Make() { return std::make_shared<U>(); }
};

}  // namespace Detail

// A value computed on first read. Main thread only: a first read from two threads at once is not safe.
template <typename T>
class Lazy {
public:
    using Factory = std::function<T()>;

    // Reads as T's default (none for a std::shared_ptr).
    Lazy() : valueFactory([] { return T{}; }) {}
    explicit Lazy(Factory valueFactory) : valueFactory(std::move(valueFactory)) {}

    // A Lazy whose first read creates a new T with its parameterless constructor.
    static Lazy ForParameterlessConstructor()
        requires Detail::ParameterlessNew<T>::Possible
    {
        return Lazy(&Detail::ParameterlessNew<T>::Make);
    }

    // The first read runs the factory; whatever it returns, none included, is kept and the factory
    // is never called again. A factory that throws leaves the value unloaded.
    const T& Value() const {
        if (!isLoaded) {
            if (!valueFactory) throw Engine::NullReferenceError("Lazy<T>::Value: the lazy value has no factory");
            value = valueFactory();
            isLoaded = true;
        }
        return value;
    }

    bool IsLoaded() const { return isLoaded; }

private:
    // Reading is logically const; loading is a cache fill.
    mutable T value{};
    mutable bool isLoaded = false;
    Factory valueFactory;
};

}  // namespace MVC::Util
