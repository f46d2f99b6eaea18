#pragma once

#include "engine/core/Rect.h"
#include "engine/render/DepthImage.h"
#include "engine/render/PixelLanes.h"

#include <glm/mat3x2.hpp>

#include <cstddef>
#include <limits>
#include <vector>

namespace Engine {

// Where the room the camera sees, as its depth image has it, is nearer than something drawn over
// its picture and hides it. The image's pixels each hide what lies behind them by more than
// `Margin`, fading from shown to hidden over `Softness` of depth, weighted by their confidence;
// between their centres the hiding blends, so edges are soft over about one pixel of the image,
// never blocky at its coarse size. Made once for a frame's image: it notes, for each square of
// four neighbouring image pixels, the nearest and the farthest room, so that points wholly in front
// or wholly behind are told at once. Main thread only.
class DepthOcclusion {
public:
    // Metres a surface may lie behind the room and still show whole (a set against a wall, a stand
    // on a floor, seen through a coarse image), and over which it then fades out.
    static constexpr float Margin = 0.02f;
    static constexpr float Softness = 0.04f;

    // For a target of the screen's shape, `width` x `height` pixels; `depth` is kept by reference
    // and read as it is now.
    DepthOcclusion(const DepthImage& depth, int width, int height);

    // 0 (hidden) .. 1 (shown): how much shows of a surface at the target's point (x, y) (pixels, x
    // right and y up from the bottom-left corner) lying `viewDepth` metres ahead of the camera.
    float Visibility(const glm::vec2& point, float viewDepth) const;
    // The same for four points of the row at height `y`, with the same arithmetic lane by lane.
    PixelLanes::Floats Visibility(PixelLanes::Floats x, float y, PixelLanes::Floats viewDepth) const;

    // The nearest the room comes over the target's pixels in `area` (a rectangle of the target),
    // with the image pixels whose blend reaches into it. Infinity where nothing is measured.
    float NearestIn(const Rect& area) const;
    // Whether a surface over `area` no farther than `farthest` shows whole everywhere, with room
    // for the rounding of depths worked out along it: what then need not be tested pixel by pixel.
    bool ShowsWhole(const Rect& area, float farthest) const;
    // Whether a surface over `area` no nearer than `nearest` lies so far behind a room that is sure
    // everywhere there that it is hidden whole: what then need not be drawn at all.
    bool HidesWhole(const Rect& area, float nearest) const;

    static constexpr float Nowhere = std::numeric_limits<float>::infinity();

private:
    // The image pixels whose blend reaches into `area`: columns and rows, each end included.
    struct PixelRange {
        int column0, column1, row0, row1;
    };
    PixelRange PixelsReaching(const Rect& area) const;
    // The point of the image, in pixels with (0, 0) the middle of its top-left one.
    glm::vec2 ImageTexel(const glm::vec2& point) const { return imageFromTarget_ * glm::vec3(point, 1) - 0.5f; }
    // 0..1 of a surface at `viewDepth` that the image's pixels (column, row) leave showing.
    PixelLanes::Floats SampleShows(PixelLanes::Ints column, PixelLanes::Ints row, PixelLanes::Floats viewDepth) const;

    // The room over the four image pixels a point between (column, row) and (column + 1, row + 1)
    // blends, edges clamped as the blend clamps them: the nearest measured, and the farthest when
    // all four are sure (else infinity, as such a point is never wholly hidden).
    struct Square {
        float nearest;
        float farthestSure;
    };
    // Squares for columns and rows from -1, one more each way than the image has pixels.
    const Square& SquareAt(int column, int row) const {
        return squares_[static_cast<std::size_t>(row + 1) * static_cast<std::size_t>(depth_.Width() + 1) +
                        static_cast<std::size_t>(column + 1)];
    }

    const DepthImage& depth_;
    glm::mat3x2 imageFromTarget_;
    std::vector<Square> squares_;
};

}  // namespace Engine
