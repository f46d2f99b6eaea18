#include "engine/ar/TrackingState.h"

namespace Engine {

// Both overloads map enumerators to string literals, so the returned views stay valid for the
// whole run.
std::string_view ToString(TrackingState state) {
    switch (state) {
        case TrackingState::Normal: return "Normal";
        case TrackingState::Limited: return "Limited";
        case TrackingState::Lost: return "Lost";
    }
    // Reached only by a value that is no enumerator, such as one cast from an integer.
    return "Normal";
}

std::string_view ToString(TrackingReason reason) {
    switch (reason) {
        case TrackingReason::None: return "None";
        case TrackingReason::ExcessiveMotion: return "ExcessiveMotion";
        case TrackingReason::InsufficientFeatures: return "InsufficientFeatures";
        case TrackingReason::InsufficientLight: return "InsufficientLight";
    }
    return "None";
}

}  // namespace Engine
