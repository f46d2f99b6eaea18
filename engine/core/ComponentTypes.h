#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

namespace Engine {

// The component classes that content may name and that Instantiate can clone, by authored name.
class ComponentTypes : public TypeRegistry<ComponentTypes, Component, std::unique_ptr<Component>> {
public:
    // A new component of the same class as `prototype`; an error for an unregistered class.
    static std::unique_ptr<Component> CreateLike(const Component& prototype);
};

}  // namespace Engine
