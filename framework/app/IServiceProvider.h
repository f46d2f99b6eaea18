#pragma once

#include "framework/app/IService.h"

#include <typeindex>

namespace MVC::Content::Services {

// Looks services up by the interface type they were registered under. Registries do not own
// scene components that they hold; such a service stays where the scene keeps it and goes with its
// object. So callers fetch a service at each use and keep no pointer to it across frames: a pointer
// holds for the call it was fetched for, and once the service has gone Get answers nullptr. What
// listens to a service's event keeps an Engine::Subscription, which knows when the event has gone.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    // The service registered under T, as a T; nullptr when there is none. A service that is not a T
    // is an Engine::InvalidCastError.
    template <class T>
    T* Get() {
        return ServiceAs<T>(Get(std::type_index(typeid(T))));
    }

    // The service registered under `type`.
    virtual IService* Get(std::type_index type) = 0;
};

}  // namespace MVC::Content::Services
