/*
 * Runs a table of layouts through Find and checks the rectangle, the side and the size index that
 * come back. Each row varies the subject and the controls, while the free area, the gap and the
 * sizes stay fixed. Y grows upward, so a place above the subject has the larger y.
 */
#include "ar/FreeSpotFinder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Engine::Rect;

// A 1000 x 2000 screen, free but for a 20-pixel margin; the subject fills the middle, 400 x 400,
// and the block to place is 300 x 100 (or 200 x 60 once shrunk), kept 10 pixels from controls.
constexpr Rect Free{20, 20, 960, 1960};
constexpr Rect Subject{300, 800, 400, 400};
constexpr float Gap = 10;
const std::vector<glm::vec2> Sizes{{300, 100}, {200, 60}};

struct Case {
    const char* name;
    Rect subject;
    std::vector<Rect> controls;
    std::optional<Rect> spot;  // none: nowhere
    bool above = true;
    // Index into Sizes: 1 is the shrunk block.
    std::size_t size = 0;
};

TEST(FreeSpotFinderTest, PutsTheBlockBesideItsSubjectClearOfTheControls) {
    // The subject spans y 800 to 1200, so the place above starts at 1200 + 10 = 1210, centred at x
    // 500 - 150 = 350. A control ending at x 360 pushes it to 370. In the shrunk row, 1210 to 1270
    // is left above, just enough for 60.
    const Case cases[] = {
        {"above, centred", Subject, {}, Rect{350, 1210, 300, 100}},
        {"above, slid clear of a control beside the place", Subject, {{0, 1150, 360, 200}}, Rect{370, 1210, 300, 100}},
        {"below when above is taken", Subject, {{0, 1150, 1000, 200}}, Rect{350, 690, 300, 100}, false},
        {"shrunk where only a smaller block fits above and below",
         Subject,
         {{0, 1280, 1000, 100}, {0, 620, 1000, 100}},
         Rect{400, 1210, 200, 60},
         true,
         1},
        {"below a subject at the top of the screen", {300, 1700, 400, 300}, {}, Rect{350, 1590, 300, 100}, false},
        {"over the subject where nothing beside it is free",
         {0, 0, 1000, 2000},
         {{0, 1500, 1000, 500}},
         Rect{350, 1390, 300, 100}},
        {"nowhere: the controls cover the screen", Subject, {{0, 0, 1000, 2000}}, std::nullopt},
    };
    FreeSpotFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto spot = finder.Find(Sizes, c.subject, Free, c.controls, Gap);
        // Ends the test on a mismatch, so neither optional is read while empty.
        ASSERT_EQ(spot.has_value(), c.spot.has_value());
        if (!spot) continue;
        EXPECT_EQ(spot->rect, *c.spot);
        EXPECT_EQ(spot->above, c.above);
        EXPECT_EQ(spot->size, c.size);
        for (const Rect& control : c.controls) EXPECT_FALSE(spot->rect.Overlaps(control));
    }
}

}  // namespace
