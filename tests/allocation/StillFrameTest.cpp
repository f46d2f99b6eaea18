/*
 * Builds a screen and a world of objects, lets them settle, then checks that ten unchanged frames
 * and three hit tests allocate nothing. Building happens in the fixture's constructor, before a
 * test takes its first count. Each test also checks results, tick counts or the objects hit, so
 * frames or raycasts that did no work could not pass.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/allocation/CountingNew.h"
#include "tests/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

class Ticker : public Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// A screen of panels of boxes, the middle panel behind a group that lets touches through, and a
// world of objects of which some tick every frame.
class StillFrameTest : public ::testing::Test, public UI::Testing::UiWorld {
protected:
    StillFrameTest() {
        GameObject& canvas = MakeCanvas();
        for (int p = 0; p < 3; ++p) {
            GameObject& panel = MakeBox(canvas, "Panel", {0, 700.0f * static_cast<float>(p), 1080, 700});
            panel.AddComponent<UI::VerticalLayoutGroup>();
            if (p == 1) panel.AddComponent<UI::CanvasGroup>().SetBlocksRaycasts(false);
            for (int b = 0; b < 5; ++b) panel.CreateChild("Box", GameObject::Kind::UI).AddComponent<UI::Image>();
        }
        button = &MakeBox(canvas, "Button", {100, 100, 200, 100});
        button->AddComponent<UI::Image>();
        button->AddComponent<UI::Button>();
        for (int i = 0; i < 50; ++i) {
            GameObject& object = scene.CreateObject("Thing");
            object.CreateChild("Part");
            if (i % 5 == 0) tickers.push_back(&object.AddComponent<Ticker>());
        }
        // These two frames count towards the ticks the first test expects: 2 here and 10 there
        // make 12.
        loop.RunFrames(2);  // starts, and the layout settles
    }

    GameObject* button = nullptr;
    std::vector<Ticker*> tickers;
};

TEST_F(StillFrameTest, AFrameInWhichNothingChangesAllocatesNothing) {
    const std::size_t before = AllocationCount();
    loop.RunFrames(10);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(tickers.front()->ticks, 12);
    EXPECT_EQ(tickers.back()->ticks, 12);
}

TEST_F(StillFrameTest, HitTestingALaidOutScreenAllocatesNothing) {
    const std::size_t before = AllocationCount();
    GameObject* onButton = events.Raycast({150, 150});
    // The middle panel spans y 700 to 1400, so this point lies on it, yet the group's setting
    // makes the raycast find nothing.
    GameObject* behindGroup = events.Raycast({50, 1350});
    GameObject* onPanel = events.Raycast({50, 2050});
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(onButton, button);
    EXPECT_EQ(behindGroup, nullptr);
    ASSERT_NE(onPanel, nullptr);
    // The last panel spans y 1400 to 2100; the hit is one of its boxes, not the panel behind them.
    EXPECT_EQ(onPanel->Name(), "Box");
}

}  // namespace
}  // namespace Engine::Testing
