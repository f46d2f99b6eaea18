#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// How far away what the camera sees is, pixel by pixel, for one camera frame: what a phone's
// depth API gives (ARCore's depth image with its confidence, ARKit's scene depth).
// - Size: Width() x Height() pixels, far coarser than the screen (about 160 x 120 for a 4:3
//   camera picture); pixel (column, row) counts columns from the left and rows from the top.
// - Units: metres from the camera's plane along its view direction, not along the ray, so they
//   compare with a point's depth in the camera's view space; 0 where nothing was measured.
// - Confidence: 0 (a guess) .. 1 (sure), per pixel; 0 where nothing was measured.
// - Mapping: the image covers the whole camera picture, of which the screen shows a part (the
//   picture is cropped to the screen's shape, and a phone's sensor may lie turned against the
//   screen). ImagePointOf maps a point of the screen to the point of the image that shows it.
// A phone may have no depth at all: the tracking device then gives no image.
class DepthImage {
public:
    struct Sample {
        float metres = 0;
        float confidence = 0;
    };

    DepthImage() = default;
    // An image with nothing measured yet. `imageFromScreen` takes a screen point as shares of the
    // screen's width and height (x to the right, y up from the bottom-left corner) to a point of
    // the image in pixels (x to the right, y down; pixel (c, r) covers [c, c+1) x [r, r+1)).
    DepthImage(int width, int height, const glm::mat3x2& imageFromScreen);
    DepthImage(const DepthImage&) = default;
    DepthImage& operator=(const DepthImage&) = default;
    // The image moved from is left empty, with a revision of its own.
    DepthImage(DepthImage&& other) noexcept;
    DepthImage& operator=(DepthImage&& other) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const glm::mat3x2& ImageFromScreen() const { return imageFromScreen_; }

    // Where the screen point (shares of its width and height, y up) lies in the image, in pixels.
    glm::vec2 ImagePointOf(const glm::vec2& screenShare) const { return imageFromScreen_ * glm::vec3(screenShare, 1); }

    const Sample& At(int column, int row) const { return samples_[Index(column, row)]; }
    void Set(int column, int row, const Sample& sample) {
        samples_[Index(column, row)] = sample;
        revision_ = 0;
    }
    // Every sample, rows top first.
    std::span<const Sample> Samples() const { return samples_; }

    // Tells these samples and this mapping from any others, as Picture::Revision does pixels: it
    // moves at every Set and assignment, and two images share one only when one is a copy of the
    // other. A drawing backend that keeps a copy (a texture) uploads it again only when this moves.
    std::uint64_t Revision() const;

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column);
    }

    int width_ = 0;
    int height_ = 0;
    glm::mat3x2 imageFromScreen_{1.0f};
    std::vector<Sample> samples_;
    mutable std::uint64_t revision_ = 0;  // none yet: the next Revision() draws a new one
};

}  // namespace Engine
