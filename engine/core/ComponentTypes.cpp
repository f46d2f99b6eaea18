#include "engine/core/ComponentTypes.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

TypeRegistry<ComponentTypes::Factory>& Types() {
    static TypeRegistry<ComponentTypes::Factory> registry("ComponentTypes");
    return registry;
}

}  // namespace

void ComponentTypes::Add(std::string name, std::type_index type, Factory factory) {
    Types().Add(std::move(name), type, std::move(factory));
}

bool ComponentTypes::Contains(std::string_view name) { return Types().Find(name) != nullptr; }

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    const Factory* factory = Types().Find(name);
    return factory ? (*factory)() : nullptr;
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& prototype) {
    auto& registry = Types();
    const std::string* name = registry.NameOf(typeid(prototype));
    if (!name) {
        throw InvalidOperationError("Cannot clone component " + DemangledName(typeid(prototype)) + " on '" +
                                    prototype.GetGameObject().Path() + "': its class is not registered");
    }
    return (*registry.Find(*name))();
}

std::string ComponentTypes::NameOf(const Component& component) {
    const std::string* name = Types().NameOf(typeid(component));
    return name ? *name : DemangledName(typeid(component));
}

}  // namespace Engine
