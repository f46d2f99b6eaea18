/*
 * Builds small UI scenes, renders them and checks the pixels that come out, with y counted up from
 * the bottom of the screen. A test places boxes under a canvas, changes their components and takes
 * a new snapshot, so each check sees the scene as it stands at that moment. Shapes with exact
 * edges are compared pixel by pixel against an expected box, while text, whose glyph shapes are
 * not fixed here, is judged by the box around its ink. Tests that loop over cases clear the scene
 * first, so that nothing from the case before stays in view.
 */
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace Engine::Testing {
namespace {

constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};
constexpr Rgba8 White{255, 255, 255, 255};

std::shared_ptr<Picture> Filled(int width, int height, Rgba8 fill) {
    return std::make_shared<Picture>(width, height, fill);
}

// Screen pixels [x0, x1) x [y0, y1) (y up) hold `inside`, all others the camera feed.
void ExpectOnly(RenderWorld& world, int x0, int y0, int x1, int y1, Rgba8 inside, const std::string& what) {
    const Picture& frame = world.render.Snapshot();
    int wrong = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            // The upper bounds are exclusive, so a box with x0 == x1 holds no pixel and the whole
            // frame must then show the feed.
            const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
            // The count goes up only when the colours differ, and it goes on past three, so the
            // log stays short while the final check still reports the full number.
            if (ScreenPixel(frame, x, y) != (in ? inside : RenderWorld::FeedPixel) && ++wrong <= 3) {
                ADD_FAILURE() << what << ": pixel (" << x << ", " << y << ") is "
                              << ::testing::PrintToString(ScreenPixel(frame, x, y));
            }
        }
    }
    EXPECT_EQ(wrong, 0) << what;
}

// The box (y up) of every pixel that is not the feed's; empty (x0 > x1) when there is none.
struct Ink {
    // The starting values lie outside any frame drawn here, so the first inked pixel replaces all
    // four.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
};
Ink InkOf(const Picture& frame) {
    Ink ink;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (ScreenPixel(frame, x, y) == RenderWorld::FeedPixel) continue;
            // The upper edges are kept one past the last inked pixel, so x1 - x0 is the width: ink
            // in columns 4 to 6 gives 4 and 7, a width of 3.
            ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
            ink.x1 = std::max(ink.x1, x + 1), ink.y1 = std::max(ink.y1, y + 1);
            ++ink.count;
        }
    }
    return ink;
}

using CanvasPassTest = RenderFixture;

TEST_F(CanvasPassTest, ImagesLandWhereTheirRectanglesSay) {
    struct Case {
        const char* name;
        Rect rect;
        int spriteWidth, spriteHeight;
        bool preserveAspect;
        int x0, y0, x1, y1;  // expected screen box
    };
    // A 4 x 2 sprite kept in aspect fills the 40 wide square at a height of 20, leaving 10 above
    // and below, hence y 10 to 30. The 1 x 2 sprite becomes 20 wide and leaves 10 at each side.
    // The last box would reach 50 and 90, and is cut at the screen's 40 and 80.
    const Case cases[] = {
        {"sprite stretched to the rectangle", {4, 10, 12, 30}, 2, 2, false, 4, 10, 16, 40},
        {"wide sprite kept in aspect: centred vertically", {0, 0, 40, 40}, 4, 2, true, 0, 10, 40, 30},
        {"tall sprite kept in aspect: centred horizontally", {0, 40, 40, 40}, 1, 2, true, 10, 40, 30, 80},
        {"partly off screen: clipped", {30, 70, 20, 20}, 2, 2, false, 30, 70, 40, 80},
    };
    for (const Case& c : cases) {
        ClearScene();
        GameObject& canvas = MakeCanvas();
        auto& image = MakeBox(canvas, "Image", c.rect).AddComponent<UI::Image>();
        image.SetSprite(Filled(c.spriteWidth, c.spriteHeight, Red));
        image.SetPreserveAspect(c.preserveAspect);
        ExpectOnly(*this, c.x0, c.y0, c.x1, c.y1, Red, c.name);
    }
}

TEST_F(CanvasPassTest, ImageWithoutSpriteIsARectangleOfItsColour) {
    auto& image = MakeBox(MakeCanvas(), "Panel", {8, 8, 4, 6}).AddComponent<UI::Image>();
    // No sprite is set, so the colour alone must fill the box.
    image.SetColor(Color(0, 0, 1));
    ExpectOnly(*this, 8, 8, 12, 14, Blue, "plain panel");
}

TEST_F(CanvasPassTest, CanvasGroupsFadeEverythingBeneathThem) {
    struct Case {
        const char* name;
        float outer, inner;
        bool innerEnabled;
        std::uint8_t expected;  // white over the black feed
    };
    // White at alpha 0.5 over black is 127.5, rounded to 128, and 0.5 * 0.5 gives 63.75, rounded
    // to 64. The disabled group has alpha 0, so it would turn the pixel black if it still counted.
    const Case cases[] = {
        {"half-faded group", 0.5f, 1.0f, true, 128},
        {"nested groups multiply", 0.5f, 0.5f, true, 64},
        {"a disabled group does not fade", 0.5f, 0.0f, false, 128},
        {"a faded-out group hides its subtree", 0.0f, 1.0f, true, 0},
    };
    for (const Case& c : cases) {
        ClearScene();
        GameObject& canvas = MakeCanvas();
        GameObject& outer = MakeBox(canvas, "Outer", {0, 0, 40, 80});
        outer.AddComponent<UI::CanvasGroup>().SetAlpha(c.outer);
        GameObject& inner = MakeBox(outer, "Inner", {0, 0, 40, 80});
        auto& group = inner.AddComponent<UI::CanvasGroup>();
        group.SetAlpha(c.inner);
        group.SetEnabled(c.innerEnabled);
        MakeBox(inner, "Image", {10, 10, 10, 10}).AddComponent<UI::Image>().SetSprite(Filled(2, 2, White));
        const Rgba8 expected{c.expected, c.expected, c.expected, 255};
        ExpectNear(Pixel(15, 15), expected, 1, c.name);
    }
}

TEST_F(CanvasPassTest, TranslucentColoursBlendOverWhatIsBeneath) {
    GameObject& canvas = MakeCanvas();
    MakeBox(canvas, "Below", {0, 0, 40, 80}).AddComponent<UI::Image>().SetColor(Color(0, 0, 1));
    auto& above = MakeBox(canvas, "Above", {0, 0, 20, 80}).AddComponent<UI::Image>();
    above.SetSprite(Filled(2, 2, Red));
    above.SetColor(Color(1, 1, 1, 0.25f));
    // The white tint keeps the sprite's red and its alpha sets the share: 0.25 * 255 is about 64
    // red, and 0.75 * 255 about 191 of the blue stays.
    ExpectNear(Pixel(5, 40), {64, 0, 191, 255}, 1, "a quarter of red over blue");
    // The upper image ends at x = 20, so this pixel shows the lower one unblended.
    EXPECT_EQ(Pixel(30, 40), Blue);
}

TEST_F(CanvasPassTest, LaterSiblingsDrawOnTopAndSkippedObjectsDrawNothing) {
    GameObject& canvas = MakeCanvas();
    MakeBox(canvas, "Back", {0, 0, 40, 80}).AddComponent<UI::Image>().SetColor(Color(0, 0, 1));
    GameObject& hidden = MakeBox(canvas, "Hidden", {0, 0, 40, 40});
    hidden.AddComponent<UI::Image>().SetColor(Color(1, 0, 0));
    // The inactive object covers the lower half and the disabled graphic the upper half, so the
    // checks at y = 5 and y = 60 each test one of them alone.
    hidden.SetActive(false);
    auto& disabled = MakeBox(canvas, "Disabled", {0, 40, 40, 40}).AddComponent<UI::Image>();
    disabled.SetColor(Color(1, 0, 0));
    disabled.SetEnabled(false);
    MakeBox(canvas, "Front", {10, 10, 10, 10}).AddComponent<UI::Image>().SetColor(Color(1, 1, 1));

    EXPECT_EQ(Pixel(15, 15), White) << "the later sibling is on top";
    EXPECT_EQ(Pixel(5, 5), Blue) << "an inactive object is skipped";
    EXPECT_EQ(Pixel(5, 60), Blue) << "a disabled graphic is skipped";

    // Index 0 draws it first, and the full-screen sibling then covers it.
    canvas.Find("Front")->SetSiblingIndex(0);
    EXPECT_EQ(Pixel(15, 15), Blue) << "moved beneath its sibling";
}

TEST_F(CanvasPassTest, RectMasksClipWhatIsBeneathThem) {
    // A red picture over the whole screen inside masks; only what every mask leaves shows.
    struct Case {
        const char* name;
        Rect outer, inner;
        bool innerEnabled;
        int x0, y0, x1, y1;
    };
    // For the nested masks, x 10 to 30 meets 15 to 55 in 15 to 30, and y 20 to 50 meets 10 to 30
    // in 20 to 30. The pair without overlap expects an empty box, so no red pixel may appear at
    // all.
    const Case cases[] = {
        {"one mask", {10, 20, 20, 30}, {0, 0, 40, 80}, false, 10, 20, 30, 50},
        {"nested masks intersect", {10, 20, 20, 30}, {15, 10, 40, 20}, true, 15, 20, 30, 30},
        {"masks that do not overlap show nothing", {0, 0, 10, 10}, {20, 20, 10, 10}, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ClearScene();
        GameObject& canvas = MakeCanvas();
        GameObject& outer = MakeBox(canvas, "Outer", c.outer);
        outer.AddComponent<UI::RectMask>();
        // Boxes are placed from their parent's corner; the rectangles above are in screen pixels.
        const Rect inner{c.inner.x - c.outer.x, c.inner.y - c.outer.y, c.inner.width, c.inner.height};
        GameObject& innerObject = MakeBox(outer, "Inner", inner);
        innerObject.AddComponent<UI::RectMask>().SetEnabled(c.innerEnabled);
        // The negative offset undoes the inner box's screen position, so the picture starts at the
        // screen's corner whatever the masks are, and only clipping can shrink it.
        MakeBox(innerObject, "Picture", {-c.inner.x, -c.inner.y, 40, 80})
            .AddComponent<UI::Image>()
            .SetColor(Color(1, 0, 0));
        ExpectOnly(*this, c.x0, c.y0, c.x1, c.y1, Red, c.name);
    }
}

TEST_F(CanvasPassTest, AMaskedSubtreeLeavesLaterSiblingsUnclipped) {
    GameObject& canvas = MakeCanvas();
    GameObject& masked = MakeBox(canvas, "Masked", {0, 0, 10, 10});
    masked.AddComponent<UI::RectMask>();
    MakeBox(masked, "Inside", {0, 0, 40, 80}).AddComponent<UI::Image>().SetColor(Color(1, 0, 0));
    // This box is outside the mask's rectangle, so it would vanish if the clip were still set when
    // it is drawn.
    MakeBox(canvas, "After", {20, 20, 20, 60}).AddComponent<UI::Image>().SetColor(Color(0, 0, 1));
    EXPECT_EQ(Pixel(5, 5), Red);
    EXPECT_EQ(Pixel(15, 15), FeedPixel);
    EXPECT_EQ(Pixel(39, 79), Blue) << "the mask's clip ends with its subtree";
}

TEST_F(CanvasPassTest, OnlyObjectsUnderAnEnabledCanvasAreDrawn) {
    // A UI object with no canvas component on it or above it; its child must not appear.
    GameObject& loose = scene.CreateObject("NoCanvas", GameObject::Kind::UI);
    MakeBox(loose, "Image", {0, 0, 10, 10}).AddComponent<UI::Image>().SetColor(Color(1, 0, 0));
    GameObject& canvas = MakeCanvas();
    MakeBox(canvas, "Image", {20, 0, 10, 10}).AddComponent<UI::Image>().SetColor(Color(1, 0, 0));
    EXPECT_EQ(Pixel(5, 5), RenderWorld::FeedPixel);
    EXPECT_EQ(Pixel(25, 5), Red);

    canvas.GetComponent<UI::Canvas>()->SetEnabled(false);
    EXPECT_EQ(Pixel(25, 5), RenderWorld::FeedPixel);
}

TEST_F(CanvasPassTest, TextureImagesShowTheirTextureOnlyWhileEnabled) {
    auto& texture = MakeBox(MakeCanvas(), "Raw", {0, 0, 20, 20}).AddComponent<UI::TextureImage>();
    texture.SetTexture(Filled(4, 4, Blue));
    EXPECT_EQ(Pixel(10, 10), Blue);

    texture.SetEnabled(false);
    EXPECT_EQ(Pixel(10, 10), RenderWorld::FeedPixel);

    texture.SetEnabled(true);
    // The image is enabled again first, so the missing texture is the only reason left for the
    // feed to show.
    texture.SetTexture(nullptr);
    EXPECT_EQ(Pixel(10, 10), RenderWorld::FeedPixel) << "no texture, nothing drawn";
}

class CanvasTextTest : public RenderFixture {
protected:
    // Runs before the test body, so every snapshot in these tests has the wider screen that a line
    // of text needs.
    CanvasTextTest() { screen.width = 200, screen.height = 100; }

    // Each call makes a canvas of its own, so a loop must clear the scene between calls or the
    // labels pile up. The reference is to the component in the scene and is good only until the
    // scene is cleared.
    UI::Text& MakeText(const std::string& content, Rect rect) {
        auto& text = MakeBox(MakeCanvas(), "Label", rect).AddComponent<UI::Text>();
        text.SetText(content);
        text.SetFontSize(20);
        return text;
    }
};

TEST_F(CanvasTextTest, TextInksOnlyInsideItsRectangle) {
    const Rect rect{20, 30, 160, 40};
    UI::Text& text = MakeText("Vantora Wide 85\"", rect);
    text.SetAlignment(UI::TextAlignment::MiddleCenter);
    text.SetColor(Color(1, 1, 1));
    const Ink ink = InkOf(render.Snapshot());
    // Guards the four checks below: an empty box has x0 and y0 at 1 << 20 and x1 and y1 at -1,
    // which would satisfy them all.
    EXPECT_GT(ink.count, 50);
    EXPECT_GE(ink.x0, rect.XMin());
    EXPECT_LE(ink.x1, rect.XMax());
    EXPECT_GE(ink.y0, rect.YMin());
    EXPECT_LE(ink.y1, rect.YMax());
}

TEST_F(CanvasTextTest, AlignmentPutsTheTextInItsCorner) {
    struct Case {
        UI::TextAlignment alignment;
        bool left, top;
    };
    const Case cases[] = {
        {UI::TextAlignment::UpperLeft, true, true},
        {UI::TextAlignment::UpperRight, false, true},
        {UI::TextAlignment::LowerLeft, true, false},
        {UI::TextAlignment::LowerRight, false, false},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeText("Hi", {0, 0, 200, 100}).SetAlignment(c.alignment);
        const Ink ink = InkOf(render.Snapshot());
        const std::string name = "alignment " + std::to_string(static_cast<int>(c.alignment));
        // Each side is checked both ways, so text that crosses the middle fails, and so does a
        // blank frame, for which both comparisons are true. With y up, text at the top has its
        // lowest ink at 50 or above.
        EXPECT_EQ(ink.x1 <= 100, c.left) << name;
        EXPECT_EQ(ink.x0 >= 100, !c.left) << name;
        EXPECT_EQ(ink.y0 >= 50, c.top) << name;
        EXPECT_EQ(ink.y1 <= 50, !c.top) << name;
    }
}

TEST_F(CanvasTextTest, WrappingBreaksLinesAtTheRectangleWidth) {
    UI::Text& text = MakeText("one two three four", {0, 0, 60, 100});
    text.SetWrap(false);
    const Ink single = InkOf(render.Snapshot());
    text.SetWrap(true);
    const Ink wrapped = InkOf(render.Snapshot());
    // Shows that the text is too wide for the box, without which the wrapped check would prove
    // nothing.
    EXPECT_GT(single.x1, 60) << "unwrapped text overflows the rectangle";
    EXPECT_LE(wrapped.x1, 60);
    EXPECT_GT(wrapped.y1 - wrapped.y0, 2 * (single.y1 - single.y0));
}

TEST_F(CanvasTextTest, FontSizeFollowsTheCanvasScaleFactor) {
    MakeText("H", {0, 0, 50, 40}).SetAlignment(UI::TextAlignment::LowerLeft);
    // The last root is the canvas MakeText has just made.
    auto& canvas = *scene.Roots().back()->GetComponent<UI::Canvas>();
    const Ink atOne = InkOf(render.Snapshot());
    canvas.SetReferenceShortSide(50);  // 100 px short side: two pixels per unit
    const Ink atTwo = InkOf(render.Snapshot());
    EXPECT_GT(atOne.count, 0);
    // Glyph edges fall on whole pixels at each size, so the doubling holds only to within a pixel
    // or two.
    EXPECT_NEAR(atTwo.y1 - atTwo.y0, 2 * (atOne.y1 - atOne.y0), 2);
    EXPECT_NEAR(atTwo.x1 - atTwo.x0, 2 * (atOne.x1 - atOne.x0), 2);
}

TEST_F(CanvasTextTest, TextTakesItsColourAndTheGroupsAlpha) {
    UI::Text& text = MakeText("IIII", {0, 0, 200, 100});
    // The large size makes the strokes thick enough to have fully covered pixels; in thin strokes
    // softened edges could keep the brightest value below half.
    text.SetFontSize(60);
    text.SetColor(Color(1, 0, 0));
    text.GetGameObject().AddComponent<UI::CanvasGroup>().SetAlpha(0.5f);
    const Picture& frame = render.Snapshot();
    int brightest = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const Rgba8 p = ScreenPixel(frame, x, y);
            // Red over a black feed can leave nothing in green or blue, at any coverage.
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
            brightest = std::max<int>(brightest, p.r);
        }
    }
    EXPECT_NEAR(brightest, 128, 1) << "fully covered pixels at half alpha";
}

}  // namespace
}  // namespace Engine::Testing
