#pragma once

#include <cstdint>

namespace Engine {

// What a raycast may hit, as flags; a hit reports the one kind it matched.
enum class TrackableType : std::uint32_t {
    None = 0,
    PlaneWithinPolygon = 1 << 0,   // a tracked plane, inside its boundary polygon
    PlaneWithinBounds = 1 << 1,    // a tracked plane, inside its bounds
    PlaneWithinInfinity = 1 << 2,  // a tracked plane's infinite extension
    PlaneEstimated = 1 << 3,       // a surface the tracker guesses before it tracks a plane there
    Planes = PlaneWithinPolygon | PlaneWithinBounds | PlaneWithinInfinity | PlaneEstimated,
};

constexpr TrackableType operator|(TrackableType a, TrackableType b) {
    return static_cast<TrackableType>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Whether `types` asks for any of `kind`.
constexpr bool Includes(TrackableType types, TrackableType kind) {
    return (static_cast<std::uint32_t>(types) & static_cast<std::uint32_t>(kind)) != 0;
}

}  // namespace Engine
