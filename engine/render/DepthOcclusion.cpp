/*
 * Works out how much of a surface the room leaves showing, for points and for whole rectangles.
 * The constructor joins the mappings from target to screen to image into one matrix and tabulates
 * the squares, which Visibility consults before it blends four samples. The rectangle queries scan
 * the image pixels that PixelsReaching picks. The squares are worked out once while samples are
 * read live, so the image must outlive this object and stay unchanged during its use.
 */
#include "engine/render/DepthOcclusion.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

DepthOcclusion::DepthOcclusion(const DepthImage& depth, int width, int height) : depth_(depth) {
    // Target pixels to shares of the screen, then into the image.
    const glm::mat3 toShare(glm::vec3(1.0f / static_cast<float>(std::max(width, 1)), 0, 0),
                            glm::vec3(0, 1.0f / static_cast<float>(std::max(height, 1)), 0), glm::vec3(0, 0, 1));
    // In a target 400 pixels wide, x = 100 becomes the share 0.25. An empty target counts as one
    // pixel, which avoids dividing by zero.
    imageFromTarget_ = depth.ImageFromScreen() * toShare;
    const int columns = depth.Width(), rows = depth.Height();
    if (columns == 0 || rows == 0) return;
    squares_.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
    // Starting at -1 covers points in the outer half of an edge pixel: 160 columns give 161
    // squares per row. SquareAt relies on this row-by-row order.
    for (int row = -1; row < rows; ++row) {
        for (int column = -1; column < columns; ++column) {
            Square square{Nowhere, -Nowhere};
            bool sure = true;
            for (const int r : {std::max(row, 0), std::min(row + 1, rows - 1)}) {
                for (const int c : {std::max(column, 0), std::min(column + 1, columns - 1)}) {
                    const DepthImage::Sample& sample = depth.At(c, r);
                    // An unmeasured pixel holds 0 metres and would otherwise pass for the nearest
                    // room.
                    if (sample.confidence > 0) square.nearest = std::min(square.nearest, sample.metres);
                    sure = sure && sample.confidence >= 1;
                    square.farthestSure = std::max(square.farthestSure, sample.metres);
                }
            }
            // One pixel that is less than sure lets part of the surface show at any depth, so
            // infinity keeps the shortcut to "hidden" from applying.
            if (!sure) square.farthestSure = Nowhere;
            squares_.push_back(square);
        }
    }
}

namespace Lanes = PixelLanes;

Lanes::Floats DepthOcclusion::SampleShows(Lanes::Ints column, Lanes::Ints row, Lanes::Floats viewDepth) const {
    Lanes::Floats metres, confidence;
    for (int lane = 0; lane < Lanes::Count; ++lane) {
        const DepthImage::Sample& sample = depth_.At(column[lane], row[lane]);
        metres[lane] = sample.metres;
        confidence[lane] = sample.confidence;
    }
    const Lanes::Floats behind = viewDepth - metres;
    const Lanes::Floats fading = Lanes::Clamp(1.0f - (behind - Margin) / Softness, 0.0f, 1.0f);
    const Lanes::Floats shows = Lanes::Select(behind <= Margin, Lanes::Splat(1.0f), fading);
    // With the room at 2.00 m, a surface at 2.04 m is 0.02 past the margin, so half of it shows;
    // at a confidence of 0.5 that rises to 0.75. Zero confidence hides nothing.
    return 1.0f - confidence * (1.0f - shows);
}

float DepthOcclusion::Visibility(const glm::vec2& point, float viewDepth) const {
    // Fills all lanes with the one point and keeps the first, so both overloads give the same
    // answer.
    return Visibility(Lanes::Splat(point.x), point.y, Lanes::Splat(viewDepth))[0];
}

Lanes::Floats DepthOcclusion::Visibility(Lanes::Floats x, float y, Lanes::Floats viewDepth) const {
    if (depth_.Width() == 0 || depth_.Height() == 0) return Lanes::Splat(1.0f);
    const glm::mat3x2& m = imageFromTarget_;
    // Taking off 0.5 puts whole numbers on pixel centres: the image point 3.5 becomes 3 with no
    // fraction, so pixel 3 alone counts. The share of y is the same for the whole row.
    const Lanes::Floats u = x * m[0][0] + (y * m[1][0] + m[2][0] - 0.5f);
    const Lanes::Floats v = x * m[0][1] + (y * m[1][1] + m[2][1] - 0.5f);
    const Lanes::Floats floorU = Lanes::Floor(u), floorV = Lanes::Floor(v);
    const Lanes::Floats fu = u - floorU, fv = v - floorV;
    const Lanes::Ints left = Lanes::ToInts(floorU), up = Lanes::ToInts(floorV);
    const int lastColumn = depth_.Width() - 1, lastRow = depth_.Height() - 1;
    // Most points lie wholly in front of the room, or wholly behind it.
    Lanes::Floats nearest, farthestSure;
    for (int lane = 0; lane < Lanes::Count; ++lane) {
        const Square& square = SquareAt(std::clamp(left[lane], -1, lastColumn), std::clamp(up[lane], -1, lastRow));
        nearest[lane] = square.nearest;
        farthestSure[lane] = square.farthestSure;
    }
    // A shortcut needs all lanes to agree. The comparisons are negated so that a NaN depth fails
    // them and goes on to the blend. An unmeasured square has an infinite nearest and passes as
    // shown.
    if (!Lanes::Any(~(viewDepth - nearest <= Margin))) return Lanes::Splat(1.0f);
    // A little past the fade's end, so that rounding cannot leave a trace showing.
    if (!Lanes::Any(~(viewDepth - farthestSure >= Margin + Softness * 1.001f))) return Lanes::Splat(0.0f);
    // Clamped only after the neighbour is taken: left = -1 gives column 0 twice, so the edge pixel
    // blends with itself.
    const Lanes::Ints c0 = Lanes::Clamp(left, 0, lastColumn), c1 = Lanes::Clamp(left + 1, 0, lastColumn);
    const Lanes::Ints r0 = Lanes::Clamp(up, 0, lastRow), r1 = Lanes::Clamp(up + 1, 0, lastRow);
    const Lanes::Floats top = SampleShows(c0, r0, viewDepth) * (1.0f - fu) + SampleShows(c1, r0, viewDepth) * fu;
    const Lanes::Floats bottom = SampleShows(c0, r1, viewDepth) * (1.0f - fu) + SampleShows(c1, r1, viewDepth) * fu;
    return top * (1.0f - fv) + bottom * fv;
}

DepthOcclusion::PixelRange DepthOcclusion::PixelsReaching(const Rect& area) const {
    // The image may lie turned against the screen, so any corner can hold an extreme; the mapping
    // is affine, so the corners bound the whole area.
    const std::array<glm::vec2, 4> corners{ImageTexel(area.Min()), ImageTexel({area.XMax(), area.YMin()}),
                                           ImageTexel(area.Max()), ImageTexel({area.XMin(), area.YMax()})};
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
    // The extra 1 takes in the blend's second pixel: columns from 3.2 to 5.7 reach pixels 3 to 6.
    // The image must not be empty, or the clamp bounds would cross; both callers return before
    // that.
    return {std::clamp(static_cast<int>(std::floor(low.x)), 0, depth_.Width() - 1),
            std::clamp(static_cast<int>(std::floor(high.x)) + 1, 0, depth_.Width() - 1),
            std::clamp(static_cast<int>(std::floor(low.y)), 0, depth_.Height() - 1),
            std::clamp(static_cast<int>(std::floor(high.y)) + 1, 0, depth_.Height() - 1)};
}

float DepthOcclusion::NearestIn(const Rect& area) const {
    if (depth_.Width() == 0 || depth_.Height() == 0) return Nowhere;
    const PixelRange pixels = PixelsReaching(area);
    float nearest = Nowhere;
    for (int row = pixels.row0; row <= pixels.row1; ++row) {
        for (int column = pixels.column0; column <= pixels.column1; ++column) {
            const DepthImage::Sample& sample = depth_.At(column, row);
            if (sample.confidence > 0) nearest = std::min(nearest, sample.metres);
        }
    }
    return nearest;
}

// A depth interpolated across a triangle may come out a little past its corners' extremes.
constexpr float Rounding = 1e-4f;

bool DepthOcclusion::ShowsWhole(const Rect& area, float farthest) const {
    // Allows a depth of 10 m to come out 1 mm farther. Where nothing is measured, NearestIn is
    // infinite and the surface shows whole.
    return farthest * (1.0f + Rounding) - NearestIn(area) <= Margin;
}

bool DepthOcclusion::HidesWhole(const Rect& area, float nearest) const {
    if (depth_.Width() == 0 || depth_.Height() == 0) return false;
    const PixelRange pixels = PixelsReaching(area);
    // A little past the fade's end, so that rounding cannot leave a trace showing.
    const float hiddenFrom = nearest * (1.0f - Rounding) - (Margin + Softness * 1.001f);
    for (int row = pixels.row0; row <= pixels.row1; ++row) {
        for (int column = pixels.column0; column <= pixels.column1; ++column) {
            const DepthImage::Sample& sample = depth_.At(column, row);
            // For a nearest depth of 5 m, hiddenFrom is about 4.94 m. A single pixel that is
            // unsure or farther than that may let something show, so the surface has to be drawn.
            if (sample.confidence < 1 || sample.metres > hiddenFrom) return false;
        }
    }
    return true;
}

}  // namespace Engine
