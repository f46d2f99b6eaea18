#pragma once

namespace MVC::Content::Services {

// Marks an object that a service registry can hold.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace MVC::Content::Services
