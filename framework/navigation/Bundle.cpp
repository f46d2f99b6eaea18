/*
 * Holds the non-template half of the bundle: storing, looking up and raising errors. The typed Add
 * and Get in the header go through it.
 */
#include "framework/navigation/Bundle.h"

namespace MVC::App::Navigation {

void Bundle::Insert(const std::string& key, Value value) {
    // emplace leaves an existing value untouched, so a duplicate key throws without overwriting.
    if (!values.emplace(key, std::move(value)).second) {
        throw Engine::ArgumentError("Bundle.Add: the key \"" + key + "\" is already present");
    }
}

const Bundle::Value& Bundle::Find(std::string_view key) const {
    // The map's std::less<> lets a string_view be searched without building a std::string.
    auto found = values.find(key);
    if (found == values.end()) {
        throw Engine::ArgumentError("Bundle: no value under the key \"" + std::string(key) + "\"");
    }
    return found->second;
}

void Bundle::ThrowWrongKind(std::string_view key, std::string_view wanted) {
    throw Engine::InvalidCastError("Bundle: the value under the key \"" + std::string(key) + "\" is not " +
                                   std::string(wanted));
}

}  // namespace MVC::App::Navigation
