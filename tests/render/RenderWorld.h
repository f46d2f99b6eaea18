#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/AppHost.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SolidColorFeed.h"
#include "engine/ui/Canvas.h"
#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include "tests/support/UiBox.h"

namespace Engine::Testing {

class SmallScreen : public ScreenDevice {
public:
    int width = 40;
    int height = 80;

    int Width() const override { return width; }
    int Height() const override { return height; }
    ScreenOrientation Orientation() const override { return ScreenOrientation::Portrait; }
    Rect SafeArea() const override { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    float Dpi() const override { return 160; }
};

class FolderHost : public AppHost {
public:
    std::string dataPath;

    void Quit() override {}
    void OpenURL(const std::string&) override {}
    std::string PersistentDataPath() const override { return dataPath; }
    RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
};

// A scene on a 40 x 80 screen with the render system in its frame loop and a black camera feed,
// so that every drawn colour is easy to predict. One world at a time: it installs its devices.
class RenderWorld {
public:
    static constexpr Rgba8 FeedPixel{0, 0, 0, 255};

    RenderWorld() {
        devices.Add<ScreenDevice>(screen);
        devices.Add<AppHost>(host);
        loop.AddSystem(render);
        render.Renderer().SetCameraFeed(&feed);
    }
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // A canvas whose units are screen pixels (scale factor 1 on this screen).
    GameObject& MakeCanvas(const std::string& name = "Canvas") {
        GameObject& object = scene.CreateObject(name, GameObject::Kind::UI);
        const int shortSide = std::min(screen.width, screen.height);
        object.AddComponent<UI::Canvas>().SetReferenceShortSide(static_cast<float>(shortSide));
        return object;
    }

    // Removes every object, for the next case of a table.
    void ClearScene() {
        for (const auto& root : scene.Roots()) scene.Destroy(*root);
        scene.FlushDestroyed();
    }

    // A child covering `rect` of its parent, measured from the parent's bottom-left corner.
    static GameObject& MakeBox(GameObject& parent, const std::string& name, Rect rect) {
        return Engine::Testing::MakeUiBox(parent, name, rect);
    }

    // The screen as drawn now; x right, y up.
    Rgba8 Pixel(int x, int y) { return ScreenPixel(render.Snapshot(), x, y); }

    SmallScreen screen;
    FolderHost host;
    DeviceInstallation devices;
    SolidColorFeed feed{Color::Black()};
    Scene scene{"render-test"};
    FrameLoop loop{scene};
    RenderSystem render;
};

class RenderFixture : public ::testing::Test, public RenderWorld {};

// Channels within `tolerance` of each other: blending and filtering round through bytes.
inline void ExpectNear(Rgba8 got, Rgba8 expected, int tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, expected.r, tolerance) << what;
    EXPECT_NEAR(got.g, expected.g, tolerance) << what;
    EXPECT_NEAR(got.b, expected.b, tolerance) << what;
    EXPECT_NEAR(got.a, expected.a, tolerance) << what;
}

}  // namespace Engine::Testing
