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
    imageFromTarget_ = depth.ImageFromScreen() * toShare;
}

float DepthOcclusion::SampleShows(int column, int row, float viewDepth) const {
    const DepthImage::Sample& sample =
        depth_.At(std::clamp(column, 0, depth_.Width() - 1), std::clamp(row, 0, depth_.Height() - 1));
    return 1.0f - sample.confidence * (1.0f - Shows(viewDepth - sample.metres));
}

float DepthOcclusion::Visibility(const glm::vec2& point, float viewDepth) const {
    if (depth_.Width() == 0 || depth_.Height() == 0) return 1.0f;
    const glm::vec2 texel = ImageTexel(point);
    const glm::vec2 floor = glm::floor(texel), f = texel - floor;
    const int column = static_cast<int>(floor.x), row = static_cast<int>(floor.y);
    const float top = glm::mix(SampleShows(column, row, viewDepth), SampleShows(column + 1, row, viewDepth), f.x);
    const float bottom =
        glm::mix(SampleShows(column, row + 1, viewDepth), SampleShows(column + 1, row + 1, viewDepth), f.x);
    return glm::mix(top, bottom, f.y);
}

float DepthOcclusion::NearestIn(const Rect& area) const {
    if (depth_.Width() == 0 || depth_.Height() == 0) return Nowhere;
    const std::array<glm::vec2, 4> corners{ImageTexel(area.Min()), ImageTexel({area.XMax(), area.YMin()}),
                                           ImageTexel(area.Max()), ImageTexel({area.XMin(), area.YMax()})};
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
    const int column0 = std::clamp(static_cast<int>(std::floor(low.x)), 0, depth_.Width() - 1);
    const int column1 = std::clamp(static_cast<int>(std::floor(high.x)) + 1, 0, depth_.Width() - 1);
    const int row0 = std::clamp(static_cast<int>(std::floor(low.y)), 0, depth_.Height() - 1);
    const int row1 = std::clamp(static_cast<int>(std::floor(high.y)) + 1, 0, depth_.Height() - 1);
    float nearest = Nowhere;
    for (int row = row0; row <= row1; ++row) {
        for (int column = column0; column <= column1; ++column) {
            const DepthImage::Sample& sample = depth_.At(column, row);
            if (sample.confidence > 0) nearest = std::min(nearest, sample.metres);
        }
    }
    return nearest;
}

bool DepthOcclusion::ShowsWhole(const Rect& area, float farthest) const {
    // A depth interpolated across a triangle may come out a little past its corners' farthest.
    constexpr float Rounding = 1e-4f;
    return farthest * (1.0f + Rounding) - NearestIn(area) <= Margin;
}

}  // namespace Engine
