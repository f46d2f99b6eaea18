/*
 * Empties the platform table of what this installation put there.
 */
#include "engine/device/DeviceInstallation.h"

namespace Engine {

DeviceInstallation::~DeviceInstallation() {
    // Add records an interface only after Install succeeds, so a rejected duplicate never removes
    // the other backend's entry.
    for (const std::type_index& interface : installed_) Platform::Remove(interface);
}

}  // namespace Engine
