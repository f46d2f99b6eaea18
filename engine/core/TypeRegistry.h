#pragma once

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Engine {

// Classes derived from Base by authored name, each name for one class and each class under one
// name: what content names is what the code makes and reports. The one front end of the component
// and data asset registries: `Registry` is the deriving class (ComponentTypes, DataAssetTypes),
// whose name errors give; `Handle` is how Create hands out a new object. Registration happens at
// start-up, before anything loads; main thread only.
template <class Registry, class Base, class Handle>
class TypeRegistry {
public:
    TypeRegistry() = delete;

    // The authored name is the class's C++ name without namespaces unless given. Registering one
    // class again under its own name is harmless; a second name for a class, or a name another
    // class holds, is an InvalidOperationError.
    template <std::derived_from<Base> T>
    static void Register(std::string name = UnqualifiedTypeName<T>()) {
        Add(std::move(name), typeid(T), [] { return Handle(Make<T>()); });
    }

    static bool Contains(std::string_view name) { return Table().byName.contains(name); }
    // A new object of the named class with its default field values; nullptr for an unknown name.
    static Handle Create(std::string_view name) {
        auto it = Table().byName.find(name);
        return it == Table().byName.end() ? Handle() : it->second();
    }
    // The authored name of the object's class, or its C++ name when it is not registered.
    static std::string NameOf(const Base& object) {
        const std::string* name = RegisteredName(typeid(object));
        return name ? *name : DemangledName(typeid(object));
    }

protected:
    // The authored name of the class, or nullptr when it is not registered.
    static const std::string* RegisteredName(std::type_index type) {
        auto it = Table().nameByType.find(type);
        return it == Table().nameByType.end() ? nullptr : &it->second;
    }

private:
    using Factory = Handle (*)();

    struct Entries {
        std::map<std::string, Factory, std::less<>> byName;
        std::unordered_map<std::type_index, std::string> nameByType;
    };

    static Entries& Table() {
        static Entries entries;
        return entries;
    }

    template <class T>
    static auto Make() {
        if constexpr (std::is_same_v<Handle, std::shared_ptr<Base>>) {
            return std::make_shared<T>();
        } else {
            return std::make_unique<T>();
        }
    }

    static void Add(std::string name, std::type_index type, Factory factory) {
        Entries& table = Table();
        auto existing = table.nameByType.find(type);
        if (existing != table.nameByType.end() && existing->second != name) {
            throw InvalidOperationError(Owner() + ": " + DemangledName(type.name()) + " registered as '" +
                                        existing->second + "' and as '" + name + "'");
        }
        if (existing == table.nameByType.end() && table.byName.contains(name)) {
            throw InvalidOperationError(Owner() + ": '" + name + "' is already the name of another class; " +
                                        DemangledName(type.name()) + " needs its own");
        }
        table.byName[name] = factory;
        table.nameByType[type] = std::move(name);
    }

    static std::string Owner() { return UnqualifiedTypeName<Registry>(); }
};

}  // namespace Engine
