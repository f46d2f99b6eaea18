/*
 * Turns a status into its enumerator's name through a switch, with a numeric fallback for unlisted
 * values.
 */
#include "engine/device/DependencyStatus.h"

#include <string>

namespace Engine {

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::Invalid: return "Invalid";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Permission: return "Permission";
        case DependencyStatus::UpdateRequired: return "UpdateRequired";
        case DependencyStatus::Updating: return "Updating";
        case DependencyStatus::Other: return "Other";
    }
    // Reached only when the integer matches no enumerator: 9 cast to DependencyStatus gives
    // "status 9".
    return "status " + std::to_string(static_cast<int>(status));
}

}  // namespace Engine
