#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"
#include "engine/device/TouchDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/support/UiBox.h"

namespace Engine::UI::Testing {

class FakeScreen : public ScreenDevice {
public:
    int width = 1080;
    int height = 2340;

    int Width() const override { return width; }
    int Height() const override { return height; }
    ScreenOrientation Orientation() const override {
        return width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    Rect SafeArea() const override { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    float Dpi() const override { return 420; }
};

class FakeTouches : public TouchDevice {
public:
    std::vector<Touch> touches;

    const std::vector<Touch>& Touches() const override { return touches; }
};

// A real scene and frame loop with the event system, a fake screen and a scripted finger. One
// world at a time: it installs its devices for the whole platform.
class UiWorld {
public:
    UiWorld() {
        devices.Add<ScreenDevice>(screen);
        devices.Add<TouchDevice>(fingers);
        loop.AddSystem(events);
    }
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    GameObject& MakeCanvas(const std::string& name = "Canvas") {
        GameObject& object = scene.CreateObject(name, GameObject::Kind::UI);
        object.AddComponent<Canvas>();
        return object;
    }

    // A child whose rectangle is `rect` in its parent's space, measured from the parent's
    // bottom-left corner.
    static GameObject& MakeBox(GameObject& parent, const std::string& name, Rect rect) {
        return Engine::Testing::MakeUiBox(parent, name, rect);
    }

    void Touch(glm::vec2 point, TouchPhase phase, int fingerId = 0) {
        fingers.touches = {Engine::Touch{fingerId, point, {0, 0}, phase}};
        loop.RunFrame();
    }

    // Down for one frame, up in the next, then no finger: what a scripted tap does.
    void Tap(glm::vec2 point) {
        Touch(point, TouchPhase::Began);
        Touch(point, TouchPhase::Ended);
        fingers.touches.clear();
    }

    void TapOn(const GameObject& object) { Tap(object.GetRectTransform()->WorldRect().Center()); }

    FakeScreen screen;
    FakeTouches fingers;
    DeviceInstallation devices;
    Scene scene{"ui-test"};
    FrameLoop loop{scene};
    EventSystem events;
};

class UiFixture : public ::testing::Test, public UiWorld {};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr float tolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ": x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ": y";
    EXPECT_NEAR(actual.width, expected.width, tolerance) << what << ": width";
    EXPECT_NEAR(actual.height, expected.height, tolerance) << what << ": height";
}

}  // namespace Engine::UI::Testing
