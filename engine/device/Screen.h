#pragma once

#include "engine/core/Rect.h"
#include "engine/device/ScreenOrientation.h"

namespace Engine {

// The installed ScreenDevice as the app reads it.
class Screen {
public:
    static int Width();
    static int Height();
    static ScreenOrientation Orientation();
    static Rect SafeArea();
    static float Dpi();
};

}  // namespace Engine
