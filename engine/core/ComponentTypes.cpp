#include "engine/core/ComponentTypes.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <map>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, ComponentTypes::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentTypes::Add(std::string name, std::type_index type, Factory factory) {
    auto& registry = Types();
    auto existing = registry.nameByType.find(type);
    if (existing != registry.nameByType.end() && existing->second != name) {
        throw InvalidOperationError("ComponentTypes: " + DemangledName(type.name()) +
                                    " registered as '" + existing->second + "' and as '" + name + "'");
    }
    auto taken = registry.byName.find(name);
    if (taken != registry.byName.end() && existing == registry.nameByType.end()) {
        throw InvalidOperationError("ComponentTypes: '" + name + "' is already the name of another class; " +
                                    DemangledName(type.name()) + " needs its own");
    }
    registry.byName[name] = std::move(factory);
    registry.nameByType[type] = std::move(name);
}

bool ComponentTypes::Contains(std::string_view name) { return Types().byName.contains(name); }

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    auto& registry = Types();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second();
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& prototype) {
    auto& registry = Types();
    auto it = registry.nameByType.find(std::type_index(typeid(prototype)));
    if (it == registry.nameByType.end()) {
        throw InvalidOperationError("Cannot clone component " + DemangledName(typeid(prototype)) + " on '" +
                                    prototype.GetGameObject().Path() + "': its class is not registered");
    }
    return registry.byName.find(it->second)->second();
}

std::string ComponentTypes::NameOf(const Component& component) {
    auto& registry = Types();
    auto it = registry.nameByType.find(std::type_index(typeid(component)));
    return it == registry.nameByType.end() ? DemangledName(typeid(component)) : it->second;
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Types().byName) names.push_back(name);
    return names;
}

}  // namespace Engine
