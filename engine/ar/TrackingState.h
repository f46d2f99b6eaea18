#pragma once

#include <string_view>

namespace Engine {

// How well the phone knows where it is, as its AR framework reports it.
enum class TrackingState {
    Normal,   // the pose and the planes can be relied on
    Limited,  // the pose is still given but may be off; planes are neither found nor grown
    Lost,     // the pose is held where it was last known until tracking resumes
};

// Why tracking is limited or lost.
enum class TrackingReason {
    None,
    ExcessiveMotion,       // the phone moves or turns too fast
    InsufficientFeatures,  // the camera sees a surface without texture close up
    InsufficientLight,     // the room is too dark for the camera
};

struct TrackingStatus {
    TrackingState state = TrackingState::Normal;
    TrackingReason reason = TrackingReason::None;

    bool operator==(const TrackingStatus&) const = default;
};

// The enumerators' names ("Limited", "ExcessiveMotion"), as traces and messages write them.
std::string_view ToString(TrackingState state);
std::string_view ToString(TrackingReason reason);

}  // namespace Engine
