/*
 * Keeps one map from unqualified class name to page type, which Register fills and both lookups
 * read. Classes of the same name in different namespaces therefore compete for one entry.
 */
#include "framework/navigation/PageTypeRegistry.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <map>
#include <string>

namespace MVC::App::Navigation {
namespace {

// The transparent comparator lets Find search by string_view without building a string.
std::map<std::string, PageType, std::less<>>& Registered() {
    static std::map<std::string, PageType, std::less<>> registered;
    return registered;
}

}  // namespace

void PageTypeRegistry::Register(const PageType& type) {
    if (!type) throw Engine::ArgumentError("PageTypeRegistry.Register: the page type names no class");
    // An existing entry is left untouched, so a rejected registration changes nothing.
    auto [entry, added] = Registered().emplace(type.ClassName(), type);
    if (!added && !(entry->second == type)) {
        throw Engine::InvalidOperationError("PageTypeRegistry.Register: the name \"" + type.ClassName() +
                                            "\" already names " + entry->second.TypeName() + ", not " +
                                            type.TypeName());
    }
}

PageType PageTypeRegistry::Find(std::string_view className) {
    auto found = Registered().find(className);
    return found == Registered().end() ? PageType() : found->second;
}

PageType PageTypeRegistry::FindByTypeName(std::string_view typeName) {
    const PageType found = Find(Engine::UnqualifiedName(typeName));
    // With A::Home registered, looking up B::Home also finds it by short name; the full-name
    // comparison then rejects it.
    return found && found.TypeName() == typeName ? found : PageType();
}

}  // namespace MVC::App::Navigation
