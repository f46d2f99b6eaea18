#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace MVC::App::Navigation {

// The arguments a page is opened with: string keys to 32-bit integers, strings and object
// references. Scene objects and components are held weakly (they read as empty once destroyed);
// any other object is shared. A bundle travels by std::shared_ptr, so the page and its stack
// element see the very object the caller filled.
class Bundle {
public:
    // Adding a key that is already present is an Engine::ArgumentError.
    void Add(const std::string& key, std::int32_t value) { Insert(key, value); }
    void Add(const std::string& key, std::string value) { Insert(key, std::move(value)); }
    void Add(const std::string& key, const char* value) { Insert(key, std::string(value)); }
    template <std::derived_from<Engine::Object> T>
    void Add(const std::string& key, T* object) {
        Insert(key, Engine::Ref<Engine::Object>(object));
    }
    template <std::derived_from<Engine::Object> T>
    void Add(const std::string& key, const Engine::Ref<T>& object) {
        Insert(key, Engine::Ref<Engine::Object>(object.Get()));
    }
    template <class T>
    void Add(const std::string& key, std::shared_ptr<T> object) {
        Insert(key, std::any(std::move(object)));
    }

    bool ContainsKey(std::string_view key) const { return values.find(key) != values.end(); }
    std::size_t Count() const { return values.size(); }

    // The value under `key` as T: std::int32_t, std::string, Engine::Ref<U> for a scene object or
    // component, std::shared_ptr<U> for any other object. An absent key is an Engine::ArgumentError,
    // a value of another kind an Engine::InvalidCastError.
    template <class T>
    T Get(std::string_view key) const;

private:
    using Value = std::variant<std::int32_t, std::string, Engine::Ref<Engine::Object>, std::any>;

    template <class T>
    struct IsShared : std::false_type {};
    template <class U>
    struct IsShared<std::shared_ptr<U>> : std::true_type {};

    void Insert(const std::string& key, Value value);
    const Value& Find(std::string_view key) const;
    [[noreturn]] static void ThrowWrongKind(std::string_view key, std::string_view wanted);

    std::map<std::string, Value, std::less<>> values;
};

template <class T>
T Bundle::Get(std::string_view key) const {
    const Value& value = Find(key);
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>) {
        if (const auto* held = std::get_if<T>(&value)) return *held;
        ThrowWrongKind(key, std::is_same_v<T, std::int32_t> ? "an integer" : "a string");
    } else if constexpr (Engine::IsRef<T>::value) {
        using Target = typename Engine::IsRef<T>::Target;
        const auto* held = std::get_if<Engine::Ref<Engine::Object>>(&value);
        if (!held) ThrowWrongKind(key, "a scene object reference");
        if (!*held) return T();  // destroyed since it was added
        auto typed = held->template As<Target>();
        if (!typed) ThrowWrongKind(key, Engine::TypeName<Target>());
        return typed;
    } else {
        static_assert(IsShared<T>::value,
                      "Bundle::Get<T>: T is std::int32_t, std::string, Engine::Ref<U> or std::shared_ptr<U>");
        const auto* held = std::get_if<std::any>(&value);
        const T* typed = held ? std::any_cast<T>(held) : nullptr;
        if (!typed) ThrowWrongKind(key, Engine::TypeName<T>());
        return *typed;
    }
}

}  // namespace MVC::App::Navigation
