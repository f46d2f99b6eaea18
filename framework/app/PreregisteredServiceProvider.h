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

// A registry filled once, by the concrete registry's Configure(). Scene components are held by
// reference and read as missing once destroyed; other services are shared with it.
//
// Configure() must run as the last step of construction, which a C++ base constructor cannot do:
// the override is not reached until the derived constructor has run. So construction goes through
// Create alone, which builds the registry and then configures it. Every constructor takes a
// ConstructionKey that only Create can make: a concrete registry declares its constructors with
// the key first and hands it on (or inherits the base's), and building one without Create does
// not compile, so no registry is ever left empty.
class PreregisteredServiceProvider : public IServiceProvider {
protected:
    class ConstructionKey {
        friend class PreregisteredServiceProvider;
        ConstructionKey() = default;
    };

public:
    using IServiceProvider::Get;

    // Builds a concrete registry from the arguments after the key, then runs its Configure(),
    // before anyone else sees it.
    template <std::derived_from<PreregisteredServiceProvider> Registry, class... Args>
        requires std::constructible_from<Registry, ConstructionKey, Args...>
    static std::unique_ptr<Registry> Create(Args&&... args) {
        auto registry = std::make_unique<Registry>(ConstructionKey(), std::forward<Args>(args)...);
        static_cast<PreregisteredServiceProvider&>(*registry).Configure();
        return registry;
    }

    // Public, so that concrete registries can inherit it; only Create has a key to call it with.
    explicit PreregisteredServiceProvider(ConstructionKey /*only Create makes one*/) {}

    // A type without a service logs "Service of type {0} does not exist" and gives nullptr.
    IService* Get(std::type_index type) final;

protected:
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
