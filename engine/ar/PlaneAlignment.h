#pragma once

#include <string_view>

namespace Engine {

// How a tracked plane lies in the world.
enum class PlaneAlignment {
    None,
    HorizontalUp,    // a floor or a table top
    HorizontalDown,  // a ceiling
    Vertical,        // a wall
    NotAxisAligned,  // a slope
};

// The enumerator's name ("HorizontalUp"), as traces and messages write it.
std::string_view ToString(PlaneAlignment alignment);

}  // namespace Engine
