/*
 * Draws rectangles, images and coverage masks with a Painter on a tiny buffer and reads the pixels
 * back through ScreenPixel, where y counts up from the bottom row. The fixture gives each test a
 * fresh black buffer with one painter on it; tests that loop over cases reset the pixels
 * themselves, except where a draw is meant to land on what came before. Solid colours are compared
 * exactly, blended ones mostly within one step per channel. The last test sets the fixture's
 * long-lived painter against a newly made one at each step.
 */
#include "engine/render/Painter.h"

#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace Engine {
namespace {

constexpr Rgba8 Black{0, 0, 0, 255};
constexpr Rgba8 White{255, 255, 255, 255};
constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Green{0, 255, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};
constexpr Rgba8 Yellow{255, 255, 0, 255};

// An 8 x 6 opaque black screen and a painter on it.
class PainterTest : public ::testing::Test {
protected:
    PainterTest() { buffer.Clear(Color::Black()); }

    // Every pixel inside the screen-space box [x0, x1) x [y0, y1) is `inside`, every other one `outside`.
    void ExpectBox(int x0, int y0, int x1, int y1, Rgba8 inside, Rgba8 outside = Black) const {
        // An empty box, with x0 equal to x1, makes every pixel count as outside, so the same check
        // also proves that nothing was drawn.
        for (int y = 0; y < buffer.Height(); ++y) {
            for (int x = 0; x < buffer.Width(); ++x) {
                const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
                EXPECT_EQ(ScreenPixel(buffer, x, y), in ? inside : outside) << "at screen (" << x << ", " << y << ")";
            }
        }
    }

    // The buffer must stay declared before the painter, because members are initialised in this
    // order and the painter is constructed from the buffer.
    FrameBuffer buffer{8, 6};
    Painter painter{buffer};
};

// Channels may differ by one from exact arithmetic; blending rounds through bytes.
void ExpectNear(Rgba8 got, Rgba8 expected, const std::string& what) {
    EXPECT_NEAR(got.r, expected.r, 1) << what;
    EXPECT_NEAR(got.g, expected.g, 1) << what;
    EXPECT_NEAR(got.b, expected.b, 1) << what;
    EXPECT_NEAR(got.a, expected.a, 1) << what;
}

TEST_F(PainterTest, FillLandsWhereTheRectSaysCountingYUp) {
    // A Rect holds x, y, width and height, while ExpectBox takes exclusive ends: width 3 from x =
    // 1 ends at 4.
    painter.FillRect({1, 0, 3, 2}, Color(1, 0, 0));
    ExpectBox(1, 0, 4, 2, Red);
}

TEST_F(PainterTest, FillsBlendSourceOverWithOpacity) {
    struct Case {
        const char* name;
        Color color;
        float opacity;
        Rgba8 below;
        Rgba8 expected;
    };
    // Colour alpha and opacity multiply: 0.5 * 0.5 = 0.25, and 0.25 * 255 rounds to 64. The last
    // case shows that colour is stored already scaled by alpha, since full green at a quarter
    // leaves 64 in both green and alpha.
    const Case cases[] = {
        {"half-alpha white on black", {1, 1, 1, 0.5f}, 1.0f, Black, {128, 128, 128, 255}},
        {"opaque red at half opacity on blue", {1, 0, 0, 1}, 0.5f, Blue, {128, 0, 127, 255}},
        {"half alpha times half opacity", {1, 1, 1, 0.5f}, 0.5f, Black, {64, 64, 64, 255}},
        {"opacity above one counts as one", {0, 1, 0, 1}, 3.0f, Blue, Green},
        {"zero opacity leaves the pixel", {1, 1, 1, 1}, 0.0f, Blue, Blue},
        {"quarter-alpha green on a transparent pixel", {0, 1, 0, 0.25f}, 1.0f, {0, 0, 0, 0}, {0, 64, 0, 64}},
    };
    for (const Case& c : cases) {
        // Filling with raw bytes sets the alpha too, which the case starting from a transparent
        // pixel needs.
        buffer.Pixels().Fill(c.below);
        painter.FillRect({0, 0, 8, 6}, c.color, c.opacity);
        ExpectNear(ScreenPixel(buffer, 3, 3), c.expected, c.name);
    }
}

TEST_F(PainterTest, DrawsAreClippedAtTheBufferEdges) {
    struct Case {
        const char* name;
        Rect rect;
        int x0, y0, x1, y1;  // the visible part, screen pixels
    };
    // The first rect runs from x = -3 to 2 and from y = -2 to 2, so only a 2 x 2 corner remains on
    // the screen.
    const Case cases[] = {
        {"past the left and bottom", {-3, -2, 5, 4}, 0, 0, 2, 2},
        {"past the right and top", {6, 4, 10, 10}, 6, 4, 8, 6},
        {"larger than the screen", {-100, -100, 300, 300}, 0, 0, 8, 6},
        {"wholly outside", {20, 20, 4, 4}, 0, 0, 0, 0},
    };
    // With all texels alike, filtering cannot alter the colour, so the image must cover exactly
    // the same box as the fill.
    const Picture white(2, 2, White);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buffer.Clear(Color::Black());
        painter.FillRect(c.rect, Color::White());
        ExpectBox(c.x0, c.y0, c.x1, c.y1, White);
        // Without this clear, the white left by the fill would pass for the image's pixels.
        buffer.Clear(Color::Black());
        painter.DrawImage(white, c.rect);
        ExpectBox(c.x0, c.y0, c.x1, c.y1, White);
    }
}

TEST_F(PainterTest, ClipRectLimitsLaterDrawsUntilReset) {
    painter.SetClip({2, 1, 3, 2});
    painter.FillRect({0, 0, 8, 6}, Color::White());
    ExpectBox(2, 1, 5, 3, White);
    painter.ResetClip();
    // The buffer still holds the clipped box, so the pixels around it are the ones that prove the
    // clip is gone.
    painter.FillRect({0, 0, 8, 6}, Color::White());
    ExpectBox(0, 0, 8, 6, White);
}

// Four texels: top row red, green; bottom row blue, yellow (memory row 0 is the top).
Picture Quadrants() {
    // Each corner has its own colour, so a flipped or mirrored draw cannot go unnoticed.
    Picture image(2, 2);
    image.SetPixel(0, 0, Red);
    image.SetPixel(1, 0, Green);
    image.SetPixel(0, 1, Blue);
    image.SetPixel(1, 1, Yellow);
    return image;
}

TEST_F(PainterTest, ImageLandsInItsRectWithItsTopRowAtTheTop) {
    painter.DrawImage(Quadrants(), {2, 1, 4, 4}, {.filter = ImageFilter::Nearest});
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            Rgba8 expected = Black;
            if (x >= 2 && x < 6 && y >= 1 && y < 5) {
                // Each texel covers a 2 x 2 block, so the colours change at x = 2 + 2 = 4 and y =
                // 1 + 2 = 3.
                const bool right = x >= 4, top = y >= 3;
                expected = top ? (right ? Green : Red) : (right ? Yellow : Blue);
            }
            EXPECT_EQ(ScreenPixel(buffer, x, y), expected) << "at screen (" << x << ", " << y << ")";
        }
    }
}

TEST_F(PainterTest, ImageCutByTheBufferEdgeShowsTheMatchingPart) {
    // Only the image's top-right quadrant falls on the screen.
    painter.DrawImage(Quadrants(), {-4, -3, 8, 6}, {.filter = ImageFilter::Nearest});
    ExpectBox(0, 0, 4, 3, Green);
    // The same with bilinear: a clipped draw shows exactly the pixels an unclipped one would.
    Picture gradient(16, 12);
    // The factors keep both channels within a byte (15 * 16 = 240, 11 * 20 = 220) and make each
    // texel unique, so sampling shifted by the clipping would show.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            gradient.SetPixel(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 20), 0, 255});
    FrameBuffer whole(24, 18);
    Painter(whole).DrawImage(gradient, {0, 0, 24, 18});
    buffer.Clear(Color::Black());
    // Moving the rect by (-13, -9) puts pixel (13, 9) of the whole draw at the screen's origin;
    // the part compared ends at (20, 14), inside the 24 x 18 buffer.
    painter.DrawImage(gradient, {-13, -9, 24, 18});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(ScreenPixel(buffer, x, y), ScreenPixel(whole, x + 13, y + 9)) << x << "," << y;
}

TEST_F(PainterTest, BilinearAtOneToOneCopiesTexelsExactly) {
    Picture image(8, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            image.SetPixel(x, y, {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 40), 7, 255});
    painter.DrawImage(image, {0, 0, 8, 6});
    EXPECT_EQ(buffer.Pixels(), image);
}

TEST_F(PainterTest, BilinearBlendsNeighboursWhenScaledUp) {
    Picture image(2, 1);
    image.SetPixel(0, 0, Black);
    image.SetPixel(1, 0, White);
    painter.DrawImage(image, {0, 0, 8, 6});
    // Texel centres sit over columns 1.5 and 5.5; between them the ramp rises steadily.
    EXPECT_EQ(ScreenPixel(buffer, 1, 0), Black);
    // Column 6 lies beyond the last texel centre, where the edge colour holds instead of fading.
    EXPECT_EQ(ScreenPixel(buffer, 6, 0), White);
    // Column 3 is (3 - 1.5) / 4 = 0.375 of the way from black to white, and 0.375 * 255 is about
    // 96.
    ExpectNear(ScreenPixel(buffer, 3, 2), {96, 96, 96, 255}, "a quarter of the way plus one-eighth");
    EXPECT_LT(ScreenPixel(buffer, 3, 2).r, ScreenPixel(buffer, 4, 2).r);
}

TEST_F(PainterTest, BilinearDoesNotDarkenNextToTransparentTexels) {
    buffer.Clear(Color::White());
    Picture image(2, 1);
    image.SetPixel(0, 0, White);
    image.SetPixel(1, 0, {0, 0, 0, 0});  // transparent black, as image editors save cut-outs
    painter.DrawImage(image, {0, 0, 8, 6});
    // Blending colour apart from alpha would give grey half-way between the texels and darken the
    // white below; weighted by alpha, the transparent texel's black adds nothing.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(ScreenPixel(buffer, x, 3), White) << "column " << x;
}

TEST_F(PainterTest, TintAndOpacityMultiplyTheImage) {
    struct Case {
        const char* name;
        Color tint;
        float opacity;
        Rgba8 expected;  // white image over black
    };
    // In the second case the factor is 0.5 * 0.5 = 0.25, so red is 255 * 0.25 = 64 and green,
    // halved by the tint, 32. Alpha stays 255 because the black below is opaque.
    const Case cases[] = {
        {"colour tint only", {1, 0.5f, 0, 1}, 1.0f, {255, 128, 0, 255}},
        {"tint at a quarter: alpha 0.5, opacity 0.5", {1, 0.5f, 0, 0.5f}, 0.5f, {64, 32, 0, 255}},
        {"white tint at half opacity", {1, 1, 1, 1}, 0.5f, {128, 128, 128, 255}},
    };
    const Picture white(3, 3, White);
    for (const Case& c : cases) {
        buffer.Clear(Color::Black());
        painter.DrawImage(white, {0, 0, 8, 6}, {.tint = c.tint, .opacity = c.opacity});
        ExpectNear(ScreenPixel(buffer, 4, 3), c.expected, c.name);
    }
}

TEST_F(PainterTest, PreserveAspectFitsTheImageCentredInTheRect) {
    const Picture wide(2, 1, White);
    painter.DrawImage(wide, {0, 0, 8, 6}, {.preserveAspect = true, .filter = ImageFilter::Nearest});
    ExpectBox(0, 1, 8, 5, White);  // 8 x 4 centred in 8 x 6

    // A square in 100 x 50 is limited by the height, leaving 50 of width to split: x = 10 + 25 =
    // 35. At 4:1 the width limits, the height is 25, and y = 20 + 12.5.
    EXPECT_EQ(Painter::FitAspect({10, 20, 100, 50}, 1, 1), (Rect{35, 20, 50, 50}));
    EXPECT_EQ(Painter::FitAspect({10, 20, 100, 50}, 4, 1), (Rect{10, 32.5f, 100, 25}));
}

TEST_F(PainterTest, MaskCoverageScalesTheColourAndLandsAtItsTopLeft) {
    const std::uint8_t coverage[] = {255, 128,  //
                                     0, 64};
    painter.DrawMask({coverage, 2, 2, 2}, 3, 4, Color::White());  // top edge at y = 4: rows 3 and 2
    EXPECT_EQ(ScreenPixel(buffer, 3, 3), White);
    ExpectNear(ScreenPixel(buffer, 4, 3), {128, 128, 128, 255}, "half coverage");
    EXPECT_EQ(ScreenPixel(buffer, 3, 2), Black);
    ExpectNear(ScreenPixel(buffer, 4, 2), {64, 64, 64, 255}, "quarter coverage");
    // The row above the top edge and the column right of the mask must stay untouched.
    EXPECT_EQ(ScreenPixel(buffer, 3, 4), Black);
    EXPECT_EQ(ScreenPixel(buffer, 5, 3), Black);
}

TEST_F(PainterTest, MaskRunningOffTheBufferIsClipped) {
    const std::vector<std::uint8_t> coverage(4 * 4, 255);
    // The rows run down from y = 1 to -2 and the columns from 6 to 9, so a 2 x 2 corner is left.
    painter.DrawMask({coverage.data(), 4, 4, 4}, 6, 2, Color::White());  // right half and bottom half outside
    ExpectBox(6, 0, 8, 2, White);
}

// A large image drawn again is a copy of its scaled picture, kept from before: each draw must
// still show what a painter drawing it for the first time shows.
TEST_F(PainterTest, ALargeImageDrawnAgainShowsWhatAFirstDrawShows) {
    // The partly transparent colour lets the background through, so a repeated draw must blend
    // with the current pixels and not bring back old ones.
    Picture image(4, 3, Rgba8{200, 100, 50, 160});
    image.SetPixel(1, 1, Green);
    // Copied before the steps run, so it lacks the blue pixel that image gains later, and drawing
    // one in place of the other would show.
    const Picture other = image;
    Rect rect{0, 0, 8, 6};
    ImageStyle style;
    std::optional<Rect> clip;
    const Picture* drawn = &image;
    // clang-format off
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first", [] {}},
        {"again, over another picture", [&] { buffer.Clear(Color(0, 0, 1)); }},
        {"its pixels changed", [&] { image.SetPixel(2, 0, Blue); }},
        {"another tint", [&] { style.tint = Color(1, 0.5f, 1); }},
        {"at half opacity", [&] { style.opacity = 0.5f; }},
        {"nearest", [&] { style.filter = ImageFilter::Nearest; }},
        {"moved", [&] { rect = {1, 0, 7, 6}; }},
        {"clipped", [&] { clip = Rect{0, 0, 6, 6}; }},
        {"a copy of it", [&] { drawn = &other; }},
        {"the first again", [&] { drawn = &image; clip.reset(); }},
    };
    // clang-format on
    for (const auto& [what, change] : steps) {
        // Changes add up: rect, style and clip carry over into later steps, so the order of the
        // table matters. The change runs before the pixels are copied, so both painters start from
        // the same background.
        change();
        FrameBuffer fresh(8, 6);
        fresh.Pixels() = buffer.Pixels();
        Painter first(fresh);
        if (clip) first.SetClip(*clip), painter.SetClip(*clip);
        // Only the long-lived painter can still hold a clip from an earlier step; the new one
        // starts without any.
        if (!clip) painter.ResetClip();
        first.DrawImage(*drawn, rect, style);
        painter.DrawImage(*drawn, rect, style);
        EXPECT_TRUE(buffer.Pixels() == fresh.Pixels()) << what;
    }
}

}  // namespace
}  // namespace Engine
