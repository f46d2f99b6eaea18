/*
 * Tests text from finding a font to the pixels drawn. A FontLibrary hands out fonts, a font hands
 * out glyphs cached per size, TextLayout places those glyphs in a rectangle, and TextRasterizer
 * draws the layout through a SoftwareBackend. Layout tests compare line counts, bounds and glyph
 * pointers, while drawing tests clear a target to black, draw in white and measure the box of lit
 * pixels. The font library is shared by the whole suite, so glyphs cached by one test are still
 * there in the next.
 */
#include "engine/core/Errors.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"
#include "tests/render/ScreenPixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace Engine {
namespace {

using ::testing::HasSubstr;

// One font library for the suite: fontconfig's look-up is the slow part.
class TextTest : public ::testing::Test {
protected:
    // Runs once before the first test, with TearDownTestSuite after the last; references returned
    // by Sans() hold no longer than that.
    static void SetUpTestSuite() { library = std::make_unique<FontLibrary>(); }
    static void TearDownTestSuite() { library.reset(); }

    static Font& Sans() { return library->Get(); }

    // Screen-space box of every pixel that is no longer black, or nullopt when nothing was drawn.
    static std::optional<Rect> LitBox(const Picture& buffer) {
        // The box starts inside out, so the first lit pixel sets all four sides and x1 stays at -1
        // when there is none.
        int x0 = buffer.Width(), y0 = buffer.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < buffer.Height(); ++y) {
            for (int x = 0; x < buffer.Width(); ++x) {
                // Alpha is compared too, so a target that was not cleared to opaque black would
                // count as lit all over.
                if (ScreenPixel(buffer, x, y) == Rgba8{0, 0, 0, 255}) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return std::nullopt;
        // The far sides are inclusive pixel indices, hence the + 1: a single lit pixel at (5, 7)
        // gives a box of 1 by 1 at (5, 7).
        return Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }

    // A black target of the size, the backend's current one.
    static std::unique_ptr<DrawTarget> BlackTarget(DrawBackend& backend, int width, int height) {
        auto target = backend.CreateTarget(width, height, TargetDepth::None);
        backend.Begin(*target);
        backend.Clear(Color::Black());
        return target;
    }

    static std::unique_ptr<FontLibrary> library;
};

std::unique_ptr<FontLibrary> TextTest::library;

TEST_F(TextTest, FindsDejaVuSansStylesThroughFontconfig) {
    struct Case {
        FontStyle style;
        const char* file;
    };
    for (const Case& c : {Case{FontStyle::Regular, "DejaVuSans.ttf"}, Case{FontStyle::Bold, "DejaVuSans-Bold.ttf"},
                          Case{FontStyle::Italic, "DejaVuSans-Oblique.ttf"},
                          Case{FontStyle::BoldItalic, "DejaVuSans-BoldOblique.ttf"}}) {
        const Font& font = library->Get("DejaVu Sans", c.style);
        EXPECT_EQ(font.Family(), "DejaVu Sans");
        EXPECT_EQ(std::filesystem::path(font.File()).filename(), c.file);
    }
    // The same object comes back for the default and for the family in lower case, so the look-up
    // ignores case and does not load the font twice.
    EXPECT_EQ(&library->Get(), &library->Get("dejavu sans"));
}

TEST_F(TextTest, MissingFamilyIsAnErrorNamingIt) {
    // The call is wrapped in a lambda because ThrowsMessage has to make it itself to catch what it
    // throws.
    EXPECT_THAT([] { library->Get("Vantora Missing Sans"); },
                ::testing::ThrowsMessage<Error>(::testing::AllOf(
                    HasSubstr("'Vantora Missing Sans' (regular) is not installed"), HasSubstr("instead"))));
}

TEST_F(TextTest, GlyphsCoverLatin1AndTheInchMark) {
    Font& font = Sans();
    for (char32_t c : {U'"', U'A', U'\u00E9', U'\u00DC', U'\u00A9', U'\u00DF'}) {
        const Glyph& glyph = font.GetGlyph(c, 24);
        EXPECT_GT(glyph.width, 0) << int(c);
        EXPECT_GT(glyph.advance, 0) << int(c);
        // A glyph can have a size and an advance and still be blank, so at least one pixel must
        // carry ink.
        EXPECT_TRUE(std::ranges::any_of(glyph.coverage, [](std::uint8_t v) { return v > 0; })) << int(c);
    }
    // The accent sits above the plain letter.
    EXPECT_GT(font.GetGlyph(U'\u00E9', 24).top, font.GetGlyph(U'e', 24).top);
    // Cached per size: same object for the same size, a bigger glyph for a bigger size.
    EXPECT_EQ(&font.GetGlyph(U'A', 24), &font.GetGlyph(U'A', 24));
    EXPECT_GT(font.GetGlyph(U'A', 48).height, font.GetGlyph(U'A', 24).height);
}

TEST_F(TextTest, PixelSizeOutOfRangeIsRefused) {
    EXPECT_THROW(Sans().GetGlyph(U'A', 0), ArgumentError);
    EXPECT_THROW(Sans().Metrics(Font::MaxPixelSize + 1), ArgumentError);
}

TEST_F(TextTest, DrawnTextStaysInsideItsRectAndFollowsTheAlignment) {
    struct Case {
        const char* name;
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        bool wrap;
        const char* text;
    };
    const Case cases[] = {
        {"top left", HorizontalAlign::Left, VerticalAlign::Top, false, "Hello"},
        {"middle centre", HorizontalAlign::Center, VerticalAlign::Middle, false, "75\" TV"},
        {"bottom right", HorizontalAlign::Right, VerticalAlign::Bottom, false, "Caf\xC3\xA9"},
        {"wrapped, top centre", HorizontalAlign::Center, VerticalAlign::Top, true, "one two three four five"},
        {"wrapped, bottom right", HorizontalAlign::Right, VerticalAlign::Bottom, true, "where to buy near me"},
    };
    // Leaves a margin on all four sides within the 200 by 120 target, 20 on the left and 10 below,
    // so ink that strays outside the rectangle lands on the target and is caught by LitBox.
    const Rect rect{20, 10, 120, 80};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareBackend backend;
        const auto target = BlackTarget(backend, 200, 120);
        const TextStyle style{.pixelSize = 18, .horizontal = c.horizontal, .vertical = c.vertical, .wrap = c.wrap};
        const TextLayout layout(Sans(), c.text, style, rect);
        TextRasterizer::Draw(backend, layout, Color::White());

        const auto lit = LitBox(backend.Read(*target));
        ASSERT_TRUE(lit.has_value());
        EXPECT_GE(lit->XMin(), rect.XMin());
        EXPECT_LE(lit->XMax(), rect.XMax());
        EXPECT_GE(lit->YMin(), rect.YMin());
        EXPECT_LE(lit->YMax(), rect.YMax());
        // Ink starts within a few pixels (side bearings, descenders) of the side it is aligned to.
        constexpr float slack = 6;
        switch (c.horizontal) {
            case HorizontalAlign::Left: EXPECT_LE(lit->XMin() - rect.XMin(), slack); break;
            case HorizontalAlign::Right: EXPECT_LE(rect.XMax() - lit->XMax(), slack); break;
            case HorizontalAlign::Center: EXPECT_NEAR(lit->Center().x, rect.Center().x, slack); break;
        }
        switch (c.vertical) {
            // y runs upwards, so the top of the rectangle is YMax.
            case VerticalAlign::Top: EXPECT_LE(rect.YMax() - lit->YMax(), slack); break;
            case VerticalAlign::Bottom: EXPECT_LE(lit->YMin() - rect.YMin(), slack); break;
            case VerticalAlign::Middle: EXPECT_NEAR(lit->Center().y, rect.Center().y, slack); break;
        }
    }
}

TEST_F(TextTest, WrappingBreaksAtSpacesToTheRectWidth) {
    // wrap is left at its default, which is on; the second half of the test has to switch it off.
    const TextStyle style{.pixelSize = 16};
    const Rect narrow{0, 0, 90, 200};
    const TextLayout wrapped(Sans(), "one two three four five six", style, narrow);
    EXPECT_GT(wrapped.LineCount(), 1);
    EXPECT_LE(wrapped.Bounds().width, narrow.width);

    TextStyle noWrap = style;
    noWrap.wrap = false;
    const TextLayout single(Sans(), "one two three four five six", noWrap, narrow);
    EXPECT_EQ(single.LineCount(), 1);
    // Bounds reports the width the line needs, not one clipped to the rectangle.
    EXPECT_GT(single.Bounds().width, narrow.width);
}

TEST_F(TextTest, LineBreaksCountExplicitNewlinesAndSplitOverlongWords) {
    const TextStyle style{.pixelSize = 16};
    struct Case {
        const char* text;
        float width;
        // The exact count expected, except that 0 with a text that is not empty means "more than
        // one line, none wider than width".
        int lines;
    };
    // A carriage return and newline together make one break, a newline at the end opens an empty
    // line that counts, and an empty text has no lines at all.
    const Case cases[] = {
        {"a\nb\nc", 500, 3},
        {"a\r\nb", 500, 2},
        {"trailing\n", 500, 2},
        {"", 500, 0},
        {"Supercalifragilistic", 40, 0},  // lines counted below: more than one, none wider than 40
    };
    for (const Case& c : cases) {
        const TextLayout layout(Sans(), c.text, style, {0, 0, c.width, 100});
        if (c.lines > 0 || std::string_view(c.text).empty()) {
            EXPECT_EQ(layout.LineCount(), c.lines) << c.text;
        } else {
            EXPECT_GT(layout.LineCount(), 1) << c.text;
            EXPECT_LE(layout.Bounds().width, c.width) << c.text;
        }
    }
}

TEST_F(TextTest, TrailingSpacesDoNotShiftRightAlignedText) {
    const TextStyle style{.pixelSize = 16, .horizontal = HorizontalAlign::Right};
    const TextLayout plain(Sans(), "abc", style, {0, 0, 100, 30});
    const TextLayout spaced(Sans(), "abc   ", style, {0, 0, 100, 30});
    // Equal counts show that the trailing spaces are left out of the glyphs; the assertion also
    // keeps the loop below within both lists.
    ASSERT_EQ(plain.Glyphs().size(), spaced.Glyphs().size());
    for (std::size_t i = 0; i < plain.Glyphs().size(); ++i) EXPECT_EQ(plain.Glyphs()[i].x, spaced.Glyphs()[i].x);
}

TEST_F(TextTest, MeasureMatchesTheLayoutBounds) {
    const TextStyle style{.pixelSize = 20, .lineSpacing = 1.5f};
    const char* text = "Find a store near you";
    const TextLayout::Size size = TextLayout::Measure(Sans(), text, style, 120);
    const TextLayout layout(Sans(), text, style, {0, 0, 120, 400});
    EXPECT_EQ(size.width, layout.Bounds().width);
    EXPECT_EQ(size.height, layout.Bounds().height);
    const int lineHeight = Sans().Metrics(20).lineHeight;
    // The spacing applies between lines, rounded to whole pixels, and the last line adds its plain
    // height. With a line height of 24, three lines would take 2 * 36 + 24 = 96.
    EXPECT_EQ(size.height, (layout.LineCount() - 1) * std::lround(lineHeight * 1.5f) + lineHeight);
}

TEST_F(TextTest, AnEllipsisCutsALineTooWideForTheRectAndLeavesOneThatFits) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        HorizontalAlign horizontal;
        bool cut;
    };
    const Case cases[] = {
        {"fits", "Maple Audio Video", 400, HorizontalAlign::Left, false},
        {"too wide", "Great Lakes TV & Appliance Superstore", 200, HorizontalAlign::Left, true},
        {"too wide, right aligned", "Great Lakes TV & Appliance Superstore", 200, HorizontalAlign::Right, true},
        {"one long word", "Supercalifragilisticexpialidocious", 120, HorizontalAlign::Center, true},
        {"room for the ellipsis alone", "Maple", 14, HorizontalAlign::Left, true},
    };
    // Glyphs are cached per size, so a layout at pixel size 20 holds this very object and its
    // address is enough to recognise the ellipsis.
    const Glyph& ellipsis = Sans().GetGlyph(U'\u2026', 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect rect{10, 10, c.width, 40};
        const TextStyle plain{.pixelSize = 20, .horizontal = c.horizontal, .wrap = false};
        TextStyle cut = plain;
        cut.ellipsis = true;
        const TextLayout whole(Sans(), c.text, plain, rect);
        const TextLayout layout(Sans(), c.text, cut, rect);
        ASSERT_FALSE(layout.Glyphs().empty());
        EXPECT_EQ(layout.Glyphs().back().glyph == &ellipsis, c.cut);
        if (!c.cut) {
            EXPECT_EQ(layout.Glyphs().size(), whole.Glyphs().size());
            continue;
        }
        // The ellipsis is kept even when it is wider than the rectangle, so its own advance is the
        // limit in that case.
        EXPECT_LE(layout.Bounds().width, std::max(c.width, float(ellipsis.advance)));
        // What is left of the text is the text's start, and no space hangs before the ellipsis.
        const std::size_t kept = layout.Glyphs().size() - 1;
        ASSERT_LT(kept, whole.Glyphs().size());
        for (std::size_t i = 0; i < kept; ++i) EXPECT_EQ(layout.Glyphs()[i].glyph, whole.Glyphs()[i].glyph) << i;
        if (kept > 0) {
            EXPECT_NE(layout.Glyphs()[kept - 1].glyph, &Sans().GetGlyph(U' ', 20));
        }
        // An ellipsis wider than the rectangle may put ink outside it, so the pixel check would
        // not hold.
        if (c.width < float(ellipsis.advance)) continue;
        SoftwareBackend backend;
        // Wide enough for the cut cases, whose rectangles end at x = 210 at most; the 400-wide
        // case has already left the loop.
        const auto target = BlackTarget(backend, 240, 60);
        TextRasterizer::Draw(backend, layout, Color::White());
        const auto lit = LitBox(backend.Read(*target));
        ASSERT_TRUE(lit.has_value());
        EXPECT_GE(lit->XMin(), rect.XMin());
        EXPECT_LE(lit->XMax(), rect.XMax());
    }
}

// Store names in Chinese, Japanese and Korean: DejaVu Sans has none of these characters, and each
// comes from an installed font that has it, the same one however often it is looked up.
TEST_F(TextTest, CharactersTheFontLacksComeFromAnInstalledFontThatHasThem) {
    Font& font = Sans();
    // Unassigned: no font has it, so it is the face's missing-glyph box.
    const Glyph& box = font.GetGlyph(U'\u0378', 32);
    ASSERT_FALSE(font.HasGlyph(U'\u0378'));
    // A second library starts with caches of its own, so equal glyphs show that the choice of
    // substitute font does not hang on what was looked up before.
    FontLibrary another;
    for (char32_t c : {U'\u6771', U'\u4EAC', U'\u3042', U'\u30AB', U'\uD55C'}) {
        SCOPED_TRACE(static_cast<int>(c));
        // HasGlyph answers for the font itself, while GetGlyph on the same font goes on to other
        // installed fonts.
        EXPECT_FALSE(font.HasGlyph(c));
        const Glyph& glyph = font.GetGlyph(c, 32);
        EXPECT_GT(glyph.width, 0);
        EXPECT_NE(glyph.coverage, box.coverage);
        EXPECT_EQ(&font.GetGlyph(c, 32), &glyph);
        // The two libraries hold separate glyph objects, so the pixels are compared rather than
        // the addresses.
        EXPECT_EQ(another.Get().GetGlyph(c, 32).coverage, glyph.coverage);
    }
    // A character the font has is still its own.
    EXPECT_EQ(font.GetGlyph(U'A', 32).coverage, another.Get().GetGlyph(U'A', 32).coverage);
    EXPECT_TRUE(font.HasGlyph(U'A'));
}

TEST_F(TextTest, OpacityScalesTextAndZeroLeavesTheBuffer) {
    SoftwareBackend backend;
    const auto target = BlackTarget(backend, 80, 40);
    const Rect rect{0, 0, 80, 40};
    // Opacity 0 must leave the target black, which also lets the next draw use it without another
    // clear.
    TextRasterizer::Draw(backend, Sans(), "Hi", {.pixelSize = 30}, rect, Color::White(), 0.0f);
    EXPECT_FALSE(LitBox(backend.Read(*target)).has_value());

    TextRasterizer::Draw(backend, Sans(), "Hi", {.pixelSize = 30}, rect, Color::White(), 0.5f);
    std::uint8_t brightest = 0;
    // White on black gives equal red, green and blue, so red alone is enough. Full coverage at
    // half opacity is 127.5, and the tolerance of 1 allows rounding either way.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) brightest = std::max(brightest, ScreenPixel(backend.Read(*target), x, y).r);
    EXPECT_NEAR(brightest, 128, 1);  // full coverage at half opacity
}

}  // namespace
}  // namespace Engine
