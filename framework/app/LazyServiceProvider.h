#pragma once

#include "framework/app/IService.h"
#include "framework/util/Lazy.h"

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <typeindex>

namespace MVC::Content::Services {

// A registry scene component whose services are built on their first request. The concrete
// registry's Configure() runs when the engine creates the component. It owns what it builds, which
// lives as long as the component does: fetch per use, as IServiceProvider says.
class LazyServiceProvider : public Engine::Component {
public:
    using LazyService = Util::Lazy<std::shared_ptr<IService>>;

    // The service registered under T, built on the first request; a built value that is empty is
    // nullptr, one that is not a T an Engine::InvalidCastError.
    template <class T>
    T* Get() {
        return ServiceAs<T>(Get(std::type_index(typeid(T))));
    }

    // No entry, or an empty one: an Engine::NullReferenceError "Service of type {0} does not exist".
    IService* Get(std::type_index type);

protected:
    LazyServiceProvider() = default;

    void Awake() override;
    virtual void Configure() = 0;

    // Stores or replaces the lazy service under `type`.
    void Register(std::type_index type, std::shared_ptr<LazyService> service);

private:
    std::map<std::type_index, std::shared_ptr<LazyService>> services;
};

}  // namespace MVC::Content::Services
