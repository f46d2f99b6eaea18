#pragma once

#include "engine/device/Devices.h"

namespace Engine {

// The devices the running backend provides (the simulated phone here). Each facade below reads
// the installed one; calling a facade whose device is missing is an error naming the device.
struct PlatformDevices {
    ScreenDevice* screen = nullptr;
    TouchDevice* touches = nullptr;
    AppHost* app = nullptr;
};

class Platform {
public:
    static void Install(const PlatformDevices& devices);
    static const PlatformDevices& Devices();
};

class Screen {
public:
    static int Width();
    static int Height();
    static ScreenOrientation Orientation();
    static Rect SafeArea();
    static float Dpi();
};

class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
};

class Application {
public:
    static void Quit();
    static void OpenURL(const std::string& url);
    static std::string PersistentDataPath();
};

}  // namespace Engine
