#pragma once

#include <concepts>
#include <type_traits>
#include <typeindex>

namespace Engine {

// An interface the backend may provide: an abstract class of its own header (ScreenDevice.h,
// TouchDevice.h, AppHost.h, ...).
template <class T>
concept DeviceInterface = std::is_class_v<T> && std::has_virtual_destructor_v<T>;

// The installed-devices table: one entry per device interface the running backend provides (the
// simulated phone here), filled through a DeviceInstallation. Main thread only.
class Platform {
public:
    // The installed device, or nullptr when the backend provides none.
    template <DeviceInterface Device>
    static Device* Find() {
        return static_cast<Device*>(Lookup(typeid(Device)));
    }
    // The installed device; an InvalidOperationError naming the interface when there is none.
    template <DeviceInterface Device>
    static Device& Get() {
        if (Device* device = Find<Device>()) return *device;
        ThrowMissing(typeid(Device));
    }

private:
    friend class DeviceInstallation;

    static void* Lookup(std::type_index interface);
    [[noreturn]] static void ThrowMissing(std::type_index interface);
    static void Install(std::type_index interface, void* device);
    static void Remove(std::type_index interface);
};

}  // namespace Engine
