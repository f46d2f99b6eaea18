/*
 * Gives each screen orientation a fixed lowercase, hyphenated word, returned as a view of a string
 * literal.
 */
#include "engine/device/ScreenOrientation.h"

namespace Engine {

std::string_view ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Unknown: return "unknown";
        case ScreenOrientation::Portrait: return "portrait";
        case ScreenOrientation::PortraitUpsideDown: return "portrait-upside-down";
        case ScreenOrientation::LandscapeLeft: return "landscape-left";
        case ScreenOrientation::LandscapeRight: return "landscape-right";
        case ScreenOrientation::AutoRotation: return "auto-rotation";
    }
    // A value outside the enumeration reads the same as Unknown.
    return "unknown";
}

}  // namespace Engine
