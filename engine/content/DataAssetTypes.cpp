#include "engine/content/DataAssetTypes.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <map>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, DataAssetTypes::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

void DataAssetTypes::Add(std::string name, std::type_index type, Factory factory) {
    auto& registry = Types();
    auto existing = registry.nameByType.find(type);
    if (existing != registry.nameByType.end() && existing->second != name) {
        throw InvalidOperationError("DataAssetTypes: " + DemangledName(type.name()) + " registered as '" +
                                    existing->second + "' and as '" + name + "'");
    }
    registry.byName[name] = std::move(factory);
    registry.nameByType[type] = std::move(name);
}

bool DataAssetTypes::Contains(std::string_view name) { return Types().byName.contains(name); }

std::shared_ptr<DataAsset> DataAssetTypes::Create(std::string_view name) {
    auto& registry = Types();
    auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second();
}

std::string DataAssetTypes::NameOf(const DataAsset& asset) {
    auto& registry = Types();
    auto it = registry.nameByType.find(std::type_index(typeid(asset)));
    return it == registry.nameByType.end() ? DemangledName(typeid(asset)) : it->second;
}

std::vector<std::string> DataAssetTypes::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Types().byName) names.push_back(name);
    return names;
}

}  // namespace Engine
