/*
 * Checks how UI elements are drawn and touched depending on what surrounds them: the canvas groups
 * above them, the shape of their sprite and the size of the screen. Each test builds a small tree
 * under one canvas, changes settings on its components and compares the result with worked-out
 * values. The last test goes through simulated taps instead, so it covers the path from a screen
 * position to a click callback.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextureImage.h"
#include "tests/ui/UiFixture.h"

#include <memory>

namespace Engine::UI {
namespace {

using Testing::ExpectRectNear;

class GraphicTest : public Testing::UiFixture {
protected:
    GraphicTest() : root(MakeCanvas()) {}
    GameObject& root;
};

TEST_F(GraphicTest, AlphaMultipliesDownTheTreeOfEnabledGroups) {
    GameObject& view = MakeBox(root, "View", {0, 0, 500, 500});
    GameObject& panel = MakeBox(view, "Panel", {0, 0, 100, 100});
    GameObject& icon = MakeBox(panel, "Icon", {0, 0, 10, 10});
    auto& image = icon.AddComponent<Image>();
    image.SetColor({1, 0.5f, 0, 0.8f});
    auto& viewGroup = view.AddComponent<CanvasGroup>();
    auto& panelGroup = panel.AddComponent<CanvasGroup>();

    struct Case {
        float view;
        float panel;
        bool panelEnabled;
        float expected;
    };
    // Each enabled group from the icon upwards contributes a factor: 0.5 * 0.5 gives 0.25. In the
    // third case the panel's group is disabled, so its 0.2 drops out and the view's 0.5 remains.
    const Case cases[] = {{1, 1, true, 1}, {0.5f, 0.5f, true, 0.25f}, {0.5f, 0.2f, false, 0.5f}, {0, 1, true, 0}};
    for (const auto& c : cases) {
        viewGroup.SetAlpha(c.view);
        panelGroup.SetAlpha(c.panel);
        panelGroup.SetEnabled(c.panelEnabled);
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), c.expected) << c.view << " * " << c.panel;
        Color drawn = image.DrawColor();
        // The image's own alpha is a further factor: with the groups at 0.25 it draws at 0.8 *
        // 0.25 = 0.2.
        EXPECT_FLOAT_EQ(drawn.a, 0.8f * c.expected);
        EXPECT_FLOAT_EQ(drawn.g, 0.5f) << "only alpha fades";
    }
}

TEST_F(GraphicTest, GroupFlagsAreInheritedAndAnyGroupCanSwitchThemOff) {
    GameObject& view = MakeBox(root, "View", {0, 0, 500, 500});
    GameObject& panel = MakeBox(view, "Panel", {0, 0, 100, 100});
    auto& viewGroup = view.AddComponent<CanvasGroup>();
    auto& panelGroup = panel.AddComponent<CanvasGroup>();
    viewGroup.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(panel)) << "a lower group cannot switch it back on";
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(panel));
    panelGroup.SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(panel));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(view)) << "nothing above the view is affected";
}

TEST_F(GraphicTest, AlphaIsHeldWithinZeroAndOne) {
    auto& group = root.AddComponent<CanvasGroup>();
    group.SetAlpha(1.7f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    group.SetAlpha(-0.2f);
    EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(GraphicTest, PreservingTheAspectCentresTheSpriteInItsRectangle) {
    GameObject& object = MakeBox(root, "Picture", {100, 100, 400, 200});
    auto& image = object.AddComponent<Image>();
    struct Case {
        int spriteWidth;
        int spriteHeight;
        bool preserve;
        Rect expected;
    };
    // The smaller of the two ratios scales the sprite: 100 x 100 in 400 x 200 is doubled to 200 x
    // 200, and half of the 200 spare units moves it from x 100 to 200. A 0 x 0 sprite has no
    // aspect to keep, so it gets the whole rectangle.
    const Case cases[] = {
        {100, 100, false, {100, 100, 400, 200}},
        {100, 100, true, {200, 100, 200, 200}},
        {400, 100, true, {100, 150, 400, 100}},
        {0, 0, true, {100, 100, 400, 200}},
    };
    for (const auto& c : cases) {
        image.SetSprite(std::make_shared<Engine::Picture>(c.spriteWidth, c.spriteHeight));
        image.SetPreserveAspect(c.preserve);
        ExpectRectNear(image.SpriteRect(), c.expected,
                       std::to_string(c.spriteWidth) + "x" + std::to_string(c.spriteHeight));
    }
}

TEST_F(GraphicTest, TouchesAreInScreenPixelsWhateverTheScaleFactor) {
    // Here one canvas unit is half a pixel. If pixels were taken for units, (160, 160) would hit
    // the button and (60, 60) would miss it, so both taps fail without the conversion.
    screen.width = 540;
    screen.height = 1170;
    GameObject& object = MakeBox(root, "Button", {100, 100, 200, 200});
    object.AddComponent<TextureImage>();
    int clicks = 0;
    object.AddComponent<Button>().OnClick.Add([&] { ++clicks; });
    Tap({160, 160});
    EXPECT_EQ(clicks, 0) << "outside the 50..150 pixel square";
    Tap({60, 60});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine::UI
