#pragma once

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace Engine {

// Classes by authored name, each name for one class and each class under one name: what content
// names is what the code makes and reports. The registries of component and data asset classes
// are each one of these; `owner` names that registry in errors.
template <class Factory>
class TypeRegistry {
public:
    explicit TypeRegistry(std::string_view owner) : owner_(owner) {}

    // Registering one class again under its own name is harmless; a second name for a class, or a
    // name another class holds, is an InvalidOperationError.
    void Add(std::string name, std::type_index type, Factory factory) {
        auto existing = nameByType_.find(type);
        if (existing != nameByType_.end() && existing->second != name) {
            throw InvalidOperationError(std::string(owner_) + ": " + DemangledName(type.name()) + " registered as '" +
                                        existing->second + "' and as '" + name + "'");
        }
        if (existing == nameByType_.end() && byName_.contains(name)) {
            throw InvalidOperationError(std::string(owner_) + ": '" + name + "' is already the name of another class; " +
                                        DemangledName(type.name()) + " needs its own");
        }
        byName_[name] = std::move(factory);
        nameByType_[type] = std::move(name);
    }

    // The factory of the named class, or nullptr.
    const Factory* Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }
    // The authored name of the class, or nullptr when it is not registered.
    const std::string* NameOf(std::type_index type) const {
        auto it = nameByType_.find(type);
        return it == nameByType_.end() ? nullptr : &it->second;
    }

private:
    std::string_view owner_;
    std::map<std::string, Factory, std::less<>> byName_;
    std::unordered_map<std::type_index, std::string> nameByType_;
};

}  // namespace Engine
