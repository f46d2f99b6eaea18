#pragma once

#include "engine/core/Component.h"

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Engine {

// The component methods that content may wire events to (SceneCall), by class and name: methods
// without arguments, or with one text argument that receives the event's text. Registration
// happens at start-up beside the class's own; main thread only.
class SceneMethods {
public:
    // The text is the event's argument, or nullptr for an event without one.
    using Invoker = std::function<void(Component& target, const std::string* text)>;

    struct Method {
        bool takesText = false;
        Invoker invoke;
    };

    SceneMethods() = delete;

    // `method` may be one T inherits.
    template <std::derived_from<Component> T, class C>
        requires std::derived_from<T, C>
    static void Register(std::string name, void (C::*method)()) {
        Add(typeid(T), std::move(name),
            {false, [method](Component& target, const std::string*) { (static_cast<T&>(target).*method)(); }});
    }
    template <std::derived_from<Component> T, class C>
        requires std::derived_from<T, C>
    static void Register(std::string name, void (C::*method)(const std::string&)) {
        Add(typeid(T), std::move(name), {true, [method](Component& target, const std::string* text) {
                                             (static_cast<T&>(target).*method)(text ? *text : std::string());
                                         }});
    }

    // The method of the component's own class, or nullptr when none is registered by that name.
    static const Method* Find(const Component& component, std::string_view name);

private:
    static void Add(std::type_index type, std::string name, Method method);
};

}  // namespace Engine
