#pragma once

#include "engine/device/Touch.h"

#include <vector>

namespace Engine {

// The installed TouchDevice as the app reads it.
class Input {
public:
    static int TouchCount();
    // ArgumentError for an index outside this frame's touches.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
};

}  // namespace Engine
