#pragma once

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace MVC::Content::Services {

// Marks an object that a service registry can hold.
class IService {
public:
    virtual ~IService() = default;
};

// `service` as the T it was looked up as: nullptr stays nullptr, a service of another kind is an
// Engine::InvalidCastError.
template <class T>
T* ServiceAs(IService* service) {
    if (!service) return nullptr;
    T* typed = dynamic_cast<T*>(service);
    if (!typed) {
        throw Engine::InvalidCastError("Service registered under " + Engine::TypeName<T>() + " is a " +
                                       Engine::DemangledName(typeid(*service)) + ", not a " + Engine::TypeName<T>());
    }
    return typed;
}

}  // namespace MVC::Content::Services
