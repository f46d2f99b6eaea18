/*
 * Tests how the difference of two pictures is measured and judged. A table alters a grey picture
 * by known amounts and works out the mean per channel and the worst 16 x 16 tile by hand. The rows
 * sit on and just beyond the default tolerance's bounds, so they fix both limits: a picture-wide
 * channel mean of 3 and a tile mean of 24. Pictures of unequal size and empty pictures are checked
 * separately.
 */
#include "tools/picdiff/PictureDifference.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using PicDiff::Difference;
using PicDiff::PictureDifference;

// 160 x 100: ten tiles across, seven rows of tiles, the last only 4 pixels high.
constexpr int Width = 160;
// 100 is no multiple of 16: six full rows take 96 pixels and leave 4, which gives the table a
// shortened tile to test.
constexpr int Height = 100;

// Colour channels at 100 leave room for the table's changes in both directions. Alpha starts at
// 255 and can only be lowered without wrapping.
Engine::Picture Grey() { return Engine::Picture(Width, Height, {100, 100, 100, 255}); }

// Adds `delta` to one channel of every pixel in the block (x, y, w, h), rows from the top.
Engine::Picture Altered(int channel, int delta, int x0, int y0, int w, int h) {
    Engine::Picture picture = Grey();
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // Four bytes per pixel in the order red, green, blue, alpha, which is also how the
            // channel index counts.
            std::uint8_t* pixel = picture.Row(y) + 4 * x;
            // The sum is made as int, so negative deltas work, and is then narrowed; callers keep
            // it within 0 to 255.
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] + delta);
        }
    }
    return picture;
}

TEST(PictureDifferenceTest, MeansPerChannelAndTheWorstTile) {
    struct Case {
        std::string what;
        Engine::Picture altered;
        std::array<double, 4> means;
        double worstTile;
        // The tile's top-left corner in pixels, not its index: 48, 32 is the fourth tile across
        // and the third down.
        int tileX, tileY;
        bool admitted;
    };
    // One tile is 256 of 16000 pixels, so blue up 30 in a single tile gives a picture mean of only
    // 0.48 while that tile's mean is 30.
    const double tilePixels = 16.0 * 16.0, allPixels = double{Width} * Height;
    // clang-format off
    const Case cases[] = {
        {"the same picture", Grey(), {0, 0, 0, 0}, 0, 0, 0, true},
        {"red up 3 everywhere: at the bound", Altered(0, 3, 0, 0, Width, Height), {3, 0, 0, 0}, 3, 0, 0, true},
        {"green down 4 everywhere", Altered(1, -4, 0, 0, Width, Height), {0, 4, 0, 0}, 4, 0, 0, false},
        {"blue up 30 in one tile only", Altered(2, 30, 48, 32, 16, 16), {0, 0, 30 * tilePixels / allPixels, 0}, 30, 48, 32, false},
        {"blue up 24 in one tile: at the bound", Altered(2, 24, 48, 32, 16, 16), {0, 0, 24 * tilePixels / allPixels, 0}, 24, 48, 32, true},
        // a tile cut short by the bottom edge averages its own 16 x 4 pixels
        {"alpha down 25 in the short bottom-right tile", Altered(3, -25, 144, 96, 16, 4), {0, 0, 0, 25 * 64 / allPixels}, 25, 144, 96, false},
        {"a 16-pixel block across four tiles", Altered(0, 40, 8, 8, 16, 16), {40 * tilePixels / allPixels, 0, 0, 0}, 10, 0, 0, true},
    };
    // clang-format on
    const PicDiff::Tolerance tolerance;
    // When several tiles tie, the first is expected. The block at 8, 8 puts 64 changed pixels in
    // each of four tiles, 40 * 64 / 256 = 10, and the tile at 0, 0 is reported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PictureDifference difference = Difference(Grey(), c.altered);
        for (std::size_t channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(difference.channelMeans[channel], c.means[channel], 1e-9) << "channel " << channel;
        // Each row changes a single channel, and the expected tile mean is that channel's own, not
        // an average over all four.
        EXPECT_NEAR(difference.worstTileMean, c.worstTile, 1e-9);
        EXPECT_EQ(difference.worstTileX, c.tileX);
        EXPECT_EQ(difference.worstTileY, c.tileY);
        EXPECT_EQ(tolerance.Admits(difference), c.admitted);
        // the measure is symmetric
        EXPECT_EQ(Difference(c.altered, Grey()).channelMeans, difference.channelMeans);
    }
}

TEST(PictureDifferenceTest, PicturesOfDifferentSizesAreAnErrorNamingBoth) {
    try {
        // Swapping the sides keeps the pixel count at 16000, so comparing counts would not notice;
        // width and height have to be compared.
        Difference(Grey(), Engine::Picture(Height, Width));
        // Reached only if the call above returned without throwing.
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("160x100 and 100x160"), std::string::npos) << error.what();
    }
}

TEST(PictureDifferenceTest, EmptyPicturesAreAlike) {
    // With no pixels a mean would be zero divided by zero. The result has to be exactly 0, and a
    // NaN would fail these checks because it equals nothing.
    const PictureDifference difference = Difference(Engine::Picture(), Engine::Picture());
    EXPECT_EQ(difference.WorstChannelMean(), 0);
    EXPECT_EQ(difference.worstTileMean, 0);
}

}  // namespace
