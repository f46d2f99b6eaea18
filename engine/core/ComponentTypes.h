#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

// The component classes that content may name and that Instantiate can clone, by authored name.
class ComponentTypes {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string name) {
        Add(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }

    static bool Contains(std::string_view name);
    // A new component of the named class; nullptr for a name nobody registered.
    static std::unique_ptr<Component> Create(std::string_view name);
    // A new component of the same class as `prototype`; an error for an unregistered class.
    static std::unique_ptr<Component> CreateLike(const Component& prototype);
    // The authored name of the component's class, or its C++ name when it is not registered.
    static std::string NameOf(const Component& component);

private:
    static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace Engine
