#pragma once

#include "engine/core/Color.h"

namespace ContentGen {

// The app's colours, as its views use them, for the pictures drawn to sit in those views.
struct Palette {
    static constexpr Engine::Color Accent{0.122f, 0.710f, 0.659f};
    // What the AR view's controls float on over the camera picture.
    static constexpr Engine::Color TranslucentPanel{0.055f, 0.102f, 0.169f, 0.6f};
};

}  // namespace ContentGen
