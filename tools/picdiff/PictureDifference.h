#pragma once

#include "engine/content/Picture.h"

#include <array>

namespace PicDiff {

// How far apart two pictures of one size are, in channel levels (0..255): the mean absolute
// difference of each channel over the whole picture, and over each square tile of TileSize pixels
// (a tile at the right or bottom edge covers what is left there). A picture-wide mean hides a
// small region drawn wrong, such as a missing label; the worst tile shows it.
struct PictureDifference {
    static constexpr int TileSize = 16;

    std::array<double, 4> channelMeans{};  // red, green, blue, alpha
    double worstTileMean = 0;              // the largest mean of one channel over one tile
    int worstTileX = 0;                    // that tile's top-left pixel, rows counted from the top
    int worstTileY = 0;

    double WorstChannelMean() const;
};

// Throws Engine::ArgumentError naming both sizes when the pictures differ in size.
PictureDifference Difference(const Engine::Picture& first, const Engine::Picture& second);

// The bounds within which two pictures count as the same picture drawn two ways: they may differ
// in the last bit of edge smoothing and texture filtering, not in what they show.
struct Tolerance {
    double channelMean = 3;
    double tileMean = 24;

    bool Admits(const PictureDifference& difference) const {
        return difference.WorstChannelMean() <= channelMean && difference.worstTileMean <= tileMean;
    }
};

}  // namespace PicDiff
