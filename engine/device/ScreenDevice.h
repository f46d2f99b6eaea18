#pragma once

#include "engine/core/Rect.h"
#include "engine/device/ScreenOrientation.h"

namespace Engine {

// The phone's display. A turn swaps width and height and moves the safe area.
class ScreenDevice {
public:
    virtual ~ScreenDevice() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    // The part of the screen free of notches and system bars, in pixels.
    virtual Rect SafeArea() const = 0;
    virtual float Dpi() const = 0;
};

}  // namespace Engine
