#pragma once

#include "engine/content/DataAsset.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

// The data asset classes that content may name, by authored name (the "type" of a data asset file).
// Registration happens at start-up, before anything loads; main thread only.
class DataAssetTypes {
public:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;

    // Registering one class again under the same name is harmless; under another name, or under a
    // name another class holds, it is an InvalidOperationError.
    template <std::derived_from<DataAsset> T>
    static void Register(std::string name) {
        Add(std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); });
    }

    static bool Contains(std::string_view name);
    // A new record of the named class with its default field values; nullptr for an unknown name.
    static std::shared_ptr<DataAsset> Create(std::string_view name);
    // The authored name of the record's class, or its C++ name when it is not registered.
    static std::string NameOf(const DataAsset& asset);

private:
    static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace Engine
