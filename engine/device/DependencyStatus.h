#pragma once

#include <string>

namespace Engine {

// What the analytics SDK's dependency check found on the device. The values are the SDK's; only
// Available lets it collect.
enum class DependencyStatus {
    Available = 0,
    Disabled = 1,
    Invalid = 2,
    Missing = 3,
    Permission = 4,
    UpdateRequired = 5,
    Updating = 6,
    Other = 7,
};

// The enumeration name ("Missing"); a value outside the enumeration reads "status N".
std::string ToString(DependencyStatus status);

}  // namespace Engine
