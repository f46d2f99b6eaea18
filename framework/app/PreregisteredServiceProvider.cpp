/*
 * Stores services by type and hands them out as plain pointers. The two Register overloads differ
 * in lifetime: one tracks a scene object through its liveness token, the other keeps a share in
 * ownership.
 */
#include "framework/app/PreregisteredServiceProvider.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace MVC::Content::Services {

IService* PreregisteredServiceProvider::Get(std::type_index type) {
    auto found = services.find(type);
    if (found != services.end()) {
        const Entry& entry = found->second;
        // An entry without a token counts as alive; only a tracked one can expire.
        const bool alive = !entry.alive || !entry.alive->expired();
        if (entry.service && alive) return entry.service;
    }
    Engine::Log::Error(fmt::format("Service of type {0} does not exist", Engine::DemangledName(type.name())));
    return nullptr;
}

void PreregisteredServiceProvider::Register(std::type_index type, IService* service) {
    Entry entry;
    entry.service = service;
    // A null service gives a null cast and no token; Get then reports it as missing.
    if (auto* object = dynamic_cast<Engine::Object*>(service)) entry.alive = object->LivenessToken();
    services.insert_or_assign(type, std::move(entry));
}

void PreregisteredServiceProvider::Register(std::type_index type, std::shared_ptr<IService> service) {
    Entry entry;
    // Taken before the move below, which leaves `service` empty.
    entry.service = service.get();
    entry.owned = std::move(service);
    services.insert_or_assign(type, std::move(entry));
}

}  // namespace MVC::Content::Services
