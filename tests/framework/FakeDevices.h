/*
 * Fakes a phone's screen and its application host with public fields that a test sets by hand.
 * Code that asks through the ScreenDevice or AppHost interface reads the current values. Requests
 * to quit or to open an address are counted or recorded and go no further. A change sends no
 * notice from here, so it is seen the next time someone asks.
 */
#pragma once

#include "engine/device/AppHost.h"
#include "engine/device/ScreenDevice.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace FrameworkTests {

// A phone screen that a test turns by hand.
class FakeScreen : public Engine::ScreenDevice {
public:
    int width = 1080;
    int height = 2340;
    Engine::ScreenOrientation orientation = Engine::ScreenOrientation::Portrait;
    // The whole screen when not set.
    std::optional<Engine::Rect> safeArea;

    int Width() const override { return width; }
    int Height() const override { return height; }
    Engine::ScreenOrientation Orientation() const override { return orientation; }
    Engine::Rect SafeArea() const override {
        return safeArea.value_or(Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
    float Dpi() const override { return 420; }

    void Turn(Engine::ScreenOrientation to) {
        const bool landscape =
            to == Engine::ScreenOrientation::LandscapeLeft || to == Engine::ScreenOrientation::LandscapeRight;
        // Swaps the sides only when the shape changes: 1080 by 2340 turned to LandscapeLeft
        // becomes 2340 by 1080, and going on to LandscapeRight keeps that size.
        if (landscape != (width > height)) std::swap(width, height);
        orientation = to;
    }
};

class FakeAppHost : public Engine::AppHost {
public:
    int quitCalls = 0;
    std::vector<std::string> openedUrls;
    Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android;

    void Quit() override { ++quitCalls; }
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    std::string PersistentDataPath() const override { return "/tmp"; }
    Engine::RuntimePlatform Platform() const override { return platform; }
};

}  // namespace FrameworkTests
