#pragma once

#include "framework/app/IServiceProvider.h"

#include "engine/core/Object.h"

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

namespace MVC::Content::Services {

// A registry filled once, by the concrete registry's Configure() (see Create). Scene components
// are held by reference and read as missing once destroyed; other services are shared with it.
class PreregisteredServiceProvider : public IServiceProvider {
public:
    using IServiceProvider::Get;

    // Builds a concrete registry and runs its Configure() as the last step of its construction,
    // before anyone else sees it (a C++ base constructor cannot reach the override itself).
    template <std::derived_from<PreregisteredServiceProvider> Registry, class... Args>
    static std::unique_ptr<Registry> Create(Args&&... args) {
        auto registry = std::make_unique<Registry>(std::forward<Args>(args)...);
        static_cast<PreregisteredServiceProvider&>(*registry).Configure();
        return registry;
    }

    // A type without a service logs "Service of type {0} does not exist" and gives nullptr.
    IService* Get(std::type_index type) final;

protected:
    PreregisteredServiceProvider() = default;

    virtual void Configure() = 0;

    // Stores `service` under `type`, replacing any earlier entry; an empty service is stored too.
    void Register(std::type_index type, IService* service);
    void Register(std::type_index type, std::shared_ptr<IService> service);

private:
    struct Entry {
        IService* service = nullptr;
        std::shared_ptr<IService> owned;
        // Set for scene objects: the service reads as missing once the object is destroyed.
        std::optional<std::weak_ptr<bool>> alive;
    };

    std::map<std::type_index, Entry> services;
};

}  // namespace MVC::Content::Services
