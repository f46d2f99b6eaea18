/*
 * Checks a frame component that keeps its element spanning the safe area. Unlike a fit made on
 * enabling, it has to follow later changes, so the tests alter the fake screen and run the frame
 * loop before looking again. The other test places the frame outside any canvas, where it must
 * keep its authored rectangle and not repeat its warning every frame.
 */
#include "tests/framework/ui/UiHelperBed.h"

#include "engine/core/RectTransform.h"

#include <glm/vec2.hpp>

namespace UIKitTests {
namespace {

// Floats for fractional quotients; the screen's integer fields therefore need the casts below.
constexpr float Long = 2340, Short = 1080, Notch = 100;

class SafeAreaFrameTest : public UiHelperBed {
protected:
    // Every authored value differs from what a fitted frame should have, so anything the component
    // fails to overwrite shows up.
    Engine::RectTransform& PlaceFrame(Engine::GameObject* parent = nullptr) {
        return *Place(R"({"name": "Frame", "ui": true,
            "transform": {"anchorMin": [0.2, 0.2], "anchorMax": [0.7, 0.9], "anchoredPosition": [30, 40], "sizeDelta": [-50, 60]},
            "components": [{"type": "SafeAreaFrame"}]})",
                      parent)
                    .GetRectTransform();
    }

    // Anchors come from a division and get a tolerance. Position and size must be exactly zero, as
    // only then do the frame's edges lie on its anchors.
    static void ExpectSpans(const Engine::RectTransform& rect, glm::vec2 min, glm::vec2 max) {
        constexpr float tolerance = 1e-5f;
        EXPECT_NEAR(rect.AnchorMin().x, min.x, tolerance) << "lower anchor x";
        EXPECT_NEAR(rect.AnchorMin().y, min.y, tolerance) << "lower anchor y";
        EXPECT_NEAR(rect.AnchorMax().x, max.x, tolerance) << "upper anchor x";
        EXPECT_NEAR(rect.AnchorMax().y, max.y, tolerance) << "upper anchor y";
        EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 0));
        EXPECT_EQ(rect.SizeDelta(), glm::vec2(0, 0));
    }
};

TEST_F(SafeAreaFrameTest, SpansTheSafeAreaAndFollowsItThroughTurns) {
    screen.safeArea = Engine::Rect{0, 0, Short, Long - Notch};
    Engine::RectTransform& frame = PlaceFrame();
    ExpectSpans(frame, {0, 0}, {1, (Long - Notch) / Long});

    // Turned with the notch to the left, then to the right: no view is built again.
    screen.width = static_cast<int>(Long);
    screen.height = static_cast<int>(Short);
    // The left edge moves in to 100 / 2340, about 0.043, and the top goes back to 1.
    screen.safeArea = Engine::Rect{Notch, 0, Long - Notch, Short};
    loop.RunFrame();
    ExpectSpans(frame, {Notch / Long, 0}, {1, 1});
    // Width and height stay as they were, so the safe area alone has to trigger this update: the
    // right edge becomes 2240 / 2340, about 0.957.
    screen.safeArea = Engine::Rect{0, 0, Long - Notch, Short};
    loop.RunFrame();
    ExpectSpans(frame, {0, 0}, {(Long - Notch) / Long, 1});
}

TEST_F(SafeAreaFrameTest, UnderNoCanvasItWarnsOnceAndStaysAsItIs) {
    Engine::GameObject& loose = scene.CreateObject("Loose", Engine::GameObject::Kind::UI);
    Engine::RectTransform& frame = PlaceFrame(&loose);
    // Two frames after creation give the component repeated chances to warn; the count below must
    // still be 1.
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "Safe-area fitter on 'Loose/Frame' is under no canvas with a size; left as it is"),
              1);
    // Exact comparison, since these must be the authored values untouched.
    EXPECT_EQ(frame.AnchorMin(), glm::vec2(0.2f, 0.2f));
    EXPECT_EQ(frame.AnchoredPosition(), glm::vec2(30, 40));
}

}  // namespace
}  // namespace UIKitTests
