/*
 * Keeps the registry of data asset classes and answers lookups by authored name or by C++ type.
 */
#include "engine/content/DataAssetTypes.h"

#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

TypeRegistry<DataAssetTypes::Factory>& Types() {
    // Built on first use, so a class registered from another file's static initializer finds a
    // constructed registry.
    static TypeRegistry<DataAssetTypes::Factory> registry("DataAssetTypes");
    return registry;
}

}  // namespace

void DataAssetTypes::Add(std::string name, std::type_index type, Factory factory) {
    Types().Add(std::move(name), type, std::move(factory));
}

bool DataAssetTypes::Contains(std::string_view name) { return Types().Find(name) != nullptr; }

std::shared_ptr<DataAsset> DataAssetTypes::Create(std::string_view name) {
    const Factory* factory = Types().Find(name);
    return factory ? (*factory)() : nullptr;
}

std::string DataAssetTypes::NameOf(const DataAsset& asset) {
    // typeid of a polymorphic reference gives the object's actual class, not DataAsset.
    // Unregistered classes fall back to their C++ name.
    const std::string* name = Types().NameOf(typeid(asset));
    return name ? *name : DemangledName(typeid(asset));
}

}  // namespace Engine
