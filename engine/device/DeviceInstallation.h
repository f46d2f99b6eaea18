#pragma once

#include "engine/device/Platform.h"

#include <typeindex>
#include <vector>

namespace Engine {

// The devices one backend puts into the platform's table, for as long as it lives; destroying it
// removes them again. An interface holds one device at a time: adding a second one for an interface
// that is already installed is an InvalidOperationError naming it.
class DeviceInstallation {
public:
    DeviceInstallation() = default;
    ~DeviceInstallation();
    DeviceInstallation(const DeviceInstallation&) = delete;
    DeviceInstallation& operator=(const DeviceInstallation&) = delete;

    template <DeviceInterface Device>
    void Add(Device& device) {
        Platform::Install(typeid(Device), static_cast<void*>(&device));
        installed_.emplace_back(typeid(Device));
    }

private:
    std::vector<std::type_index> installed_;
};

}  // namespace Engine
