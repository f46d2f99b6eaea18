#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// Names one thing the AR tracker follows (a plane) for as long as it is tracked; a tracker never
// gives a dropped thing's id to another. 0 names nothing.
struct TrackableId {
    std::uint64_t value = 0;

    auto operator<=>(const TrackableId&) const = default;
};

}  // namespace Engine
