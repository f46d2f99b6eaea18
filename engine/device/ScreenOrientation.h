#pragma once

#include <string_view>

namespace Engine {

// The values are the platform's; AutoRotation is a setting, never a current orientation.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

std::string_view ToString(ScreenOrientation orientation);

}  // namespace Engine
