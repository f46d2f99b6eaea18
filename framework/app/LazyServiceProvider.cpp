/*
 * Resolves services from a map of lazy entries that Configure() fills on Awake. A lookup made
 * before Awake finds no entry and throws.
 */
#include "framework/app/LazyServiceProvider.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace MVC::Content::Services {

IService* LazyServiceProvider::Get(std::type_index type) {
    auto found = services.find(type);
    // An entry stored with a null lazy pointer counts as missing, like an absent type.
    if (found == services.end() || !found->second) {
        throw Engine::NullReferenceError(
            fmt::format("Service of type {0} does not exist", Engine::DemangledName(type.name())));
    }
    return found->second->Value().get();
}

void LazyServiceProvider::Awake() { Configure(); }

void LazyServiceProvider::Register(std::type_index type, std::shared_ptr<LazyService> service) {
    services.insert_or_assign(type, std::move(service));
}

}  // namespace MVC::Content::Services
