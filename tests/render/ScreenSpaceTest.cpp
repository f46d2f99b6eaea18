/*
 * Pins down how ScreenSpace turns areas measured with y up into spans of columns and memory rows,
 * clipped to the screen. The end of a span is not part of it.
 */
#include "engine/render/ScreenSpace.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

// A 10 x 8 screen: screen row 0 (bottom) is memory row 7.
TEST(ScreenSpaceTest, CoverPicksPixelsWhoseCentresAreInsideAndFlipsRows) {
    struct Case {
        const char* name;
        Rect rect;
        PixelSpan expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For the edges on centres, 1.5 to 3.5 takes in the centres 1.5 and 2.5 but not 3.5: columns 1
    // and 2, and screen rows 1 and 2, which are memory rows 6 and 5, hence 5 to 7.
    const Case cases[] = {
        {"bottom-left 2x3 block", {0, 0, 2, 3}, {0, 2, 5, 8}},
        {"top-right pixel", {9, 7, 1, 1}, {9, 10, 0, 1}},
        {"edges on centres: left/bottom in, right/top out", {1.5f, 1.5f, 2, 2}, {1, 3, 5, 7}},
        {"thinner than a pixel between centres", {2.6f, 0, 0.8f, 8}, {3, 3, 0, 8}},
        {"clipped past every edge", {-5, -5, 100, 100}, {0, 10, 0, 8}},
        {"entirely left of the screen", {-4, 2, 3, 2}, {0, 0, 4, 6}},
        {"entirely above the screen", {2, 9, 3, 2}, {2, 5, 0, 0}},
        {"huge coordinates", {-1e30f, -1e30f, 2e30f, 2e30f}, {0, 10, 0, 8}},
        {"NaN", {nan, nan, nan, nan}, {0, 0, 8, 8}},
    };
    const ScreenSpace space(10, 8);
    for (const Case& c : cases) {
        const PixelSpan got = space.Cover(c.rect);
        EXPECT_EQ(got.Empty(), c.expected.Empty()) << c.name;
        // Empty spans need only agree on being empty; their bounds are not compared.
        if (c.expected.Empty()) continue;
        EXPECT_EQ(got.x0, c.expected.x0) << c.name;
        EXPECT_EQ(got.x1, c.expected.x1) << c.name;
        EXPECT_EQ(got.row0, c.expected.row0) << c.name;
        EXPECT_EQ(got.row1, c.expected.row1) << c.name;
    }
}

TEST(ScreenSpaceTest, BlockIsAnchoredAtItsTopLeftScreenPoint) {
    const ScreenSpace space(10, 8);
    const PixelSpan block = space.Block(3, 8, 2, 3);  // top edge at the screen's top
    EXPECT_EQ(block.x0, 3);
    EXPECT_EQ(block.x1, 5);
    EXPECT_EQ(block.row0, 0);
    EXPECT_EQ(block.row1, 3);
    // Columns 9 to 13 are cut to 10; rows start at 8 - 1 = 7 and are cut from 11 to 8.
    const PixelSpan clipped = space.Block(9, 1, 4, 4);  // runs off the right and bottom
    EXPECT_EQ(clipped.x1, 10);
    EXPECT_EQ(clipped.row0, 7);
    EXPECT_EQ(clipped.row1, 8);
}

}  // namespace
}  // namespace Engine
