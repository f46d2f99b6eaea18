/*
 * Keeps the wired methods in one table keyed by class and name, which Add fills and Find searches.
 */
#include "engine/core/SceneMethods.h"

namespace Engine {
namespace {

using Table = std::map<std::pair<std::type_index, std::string>, SceneMethods::Method, std::less<>>;

// Made on first use, so a registration that runs during static initialisation already finds it
// constructed.
Table& Methods() {
    static Table table;
    return table;
}

}  // namespace

const SceneMethods::Method* SceneMethods::Find(const Component& component, std::string_view name) {
    // The key is the object's dynamic type: a method registered for a base class is not found
    // through a derived component.
    const auto found = Methods().find(std::make_pair(std::type_index(typeid(component)), std::string(name)));
    return found == Methods().end() ? nullptr : &found->second;
}

void SceneMethods::Add(std::type_index type, std::string name, Method method) {
    // Adding the same class and name again replaces the earlier method.
    Methods().insert_or_assign(std::make_pair(type, std::move(name)), std::move(method));
}

}  // namespace Engine
