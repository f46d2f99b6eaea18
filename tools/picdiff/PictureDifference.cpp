/*
 * Measures how far apart two equally sized pictures are in one pass over their pixels. Difference
 * adds each channel's absolute delta to picture-wide totals and, through TileRow, to the sums of
 * the tile the pixel falls in. A single TileRow serves the whole picture: flushing it at the end
 * of each band of tiles updates the worst tile and clears the sums for the next band.
 */
#include "tools/picdiff/PictureDifference.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace PicDiff {
namespace {

using ChannelSums = std::array<std::uint64_t, 4>;

// Sums of absolute differences for one row of tiles, flushed into the worst tile once the row is done.
class TileRow {
public:
    // Rounds up so that a partial tile at the right edge gets its own sums: a width of 40 gives
    // (40 + 15) / 16 = 3 tiles.
    explicit TileRow(int width) : sums_((width + PictureDifference::TileSize - 1) / PictureDifference::TileSize) {}

    void Add(int x, int channel, int difference) {
        sums_[static_cast<std::size_t>(x / PictureDifference::TileSize)][static_cast<std::size_t>(channel)] +=
            static_cast<std::uint64_t>(difference);
    }

    // The row of tiles starting at picture row `top`, `rows` high, in a picture `width` wide.
    void Flush(int top, int rows, int width, PictureDifference& difference) {
        for (std::size_t tile = 0; tile < sums_.size(); ++tile) {
            const int left = static_cast<int>(tile) * PictureDifference::TileSize;
            // Edge tiles are averaged over the pixels they really cover: at width 40 the third
            // tile starts at 32 and has min(16, 8) = 8 columns.
            const int columns = std::min(PictureDifference::TileSize, width - left);
            const double pixels = static_cast<double>(columns) * rows;
            for (const std::uint64_t sum : sums_[tile]) {
                const double mean = static_cast<double>(sum) / pixels;
                // Strictly greater, so the first tile found keeps a tie, and identical pictures
                // leave the worst mean and its position at zero.
                if (mean > difference.worstTileMean) {
                    difference.worstTileMean = mean;
                    difference.worstTileX = left;
                    difference.worstTileY = top;
                }
            }
            sums_[tile] = {};
        }
    }

private:
    std::vector<ChannelSums> sums_;
};

}  // namespace

double PictureDifference::WorstChannelMean() const {
    return *std::max_element(channelMeans.begin(), channelMeans.end());
}

PictureDifference Difference(const Engine::Picture& first, const Engine::Picture& second) {
    if (first.Width() != second.Width() || first.Height() != second.Height()) {
        throw Engine::ArgumentError(fmt::format("pictures of different sizes cannot be compared: {}x{} and {}x{}",
                                                first.Width(), first.Height(), second.Width(), second.Height()));
    }
    const int width = first.Width();
    const int height = first.Height();
    PictureDifference difference;
    // With no pixels the means below would divide zero by zero, so an empty pair reports no
    // difference.
    if (first.Empty()) return difference;
    ChannelSums totals{};
    TileRow tiles(width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* a = first.Row(y);
        const std::uint8_t* b = second.Row(y);
        for (int x = 0; x < width; ++x) {
            // Both pointers step once per channel, which relies on a row holding four consecutive
            // bytes per pixel.
            for (int channel = 0; channel < 4; ++channel, ++a, ++b) {
                const int delta = std::abs(int{*a} - int{*b});
                totals[static_cast<std::size_t>(channel)] += static_cast<std::uint64_t>(delta);
                tiles.Add(x, channel, delta);
            }
        }
        // Integer division rounds y down to the first row of its band. At height 40 the last flush
        // comes at y = 39 with top 32, so it covers 8 rows.
        const int top = y / PictureDifference::TileSize * PictureDifference::TileSize;
        if (y + 1 == height || (y + 1) % PictureDifference::TileSize == 0)
            tiles.Flush(top, y + 1 - top, width, difference);
    }
    const double pixels = static_cast<double>(width) * height;
    for (std::size_t channel = 0; channel < 4; ++channel)
        difference.channelMeans[channel] = static_cast<double>(totals[channel]) / pixels;
    return difference;
}

}  // namespace PicDiff
