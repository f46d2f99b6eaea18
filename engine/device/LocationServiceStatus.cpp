/*
 * Gives each location status a fixed lowercase word; the views point at string literals, so they
 * never dangle.
 */
#include "engine/device/LocationServiceStatus.h"

namespace Engine {

std::string_view ToString(LocationServiceStatus status) {
    switch (status) {
        case LocationServiceStatus::Stopped: return "stopped";
        case LocationServiceStatus::Initializing: return "initializing";
        case LocationServiceStatus::Running: return "running";
        case LocationServiceStatus::Failed: return "failed";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}

}  // namespace Engine
