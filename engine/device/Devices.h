#pragma once

#include "engine/core/Rect.h"
#include "engine/device/ScreenOrientation.h"
#include "engine/device/Touch.h"

#include <string>
#include <vector>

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

// The touches of the current frame, in the platform's list order.
class TouchDevice {
public:
    virtual ~TouchDevice() = default;
    virtual const std::vector<Touch>& Touches() const = 0;
};

// The application's host process: ending the app, opening links, its data folder.
class AppHost {
public:
    virtual ~AppHost() = default;
    virtual void Quit() = 0;
    virtual void OpenURL(const std::string& url) = 0;
    virtual std::string PersistentDataPath() const = 0;
};

}  // namespace Engine
