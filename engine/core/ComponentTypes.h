#pragma once

#include "engine/core/Component.h"
#include "engine/core/HookOverrides.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>

namespace Engine {

// The component classes that content may name and that Instantiate can clone, by authored name.
class ComponentTypes : public TypeRegistry<ComponentTypes, Component, std::unique_ptr<Component>> {
public:
    // Registering a class also tells the scene which frame hooks it overrides.
    template <std::derived_from<Component> T>
    static void Register(std::string name = UnqualifiedTypeName<T>()) {
        HookOverrides::Learn<T>();
        TypeRegistry::Register<T>(std::move(name));
    }

    // A new component of the same class as `prototype`; an error for an unregistered class.
    static std::unique_ptr<Component> CreateLike(const Component& prototype);
};

}  // namespace Engine
