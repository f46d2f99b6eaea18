/*
 * Builds and moves depth images and numbers their contents. A revision is drawn from one shared
 * counter only when somebody asks for it.
 */
#include "engine/render/DepthImage.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <atomic>
#include <utility>

namespace Engine {

DepthImage::DepthImage(int width, int height, const glm::mat3x2& imageFromScreen)
    : width_(width), height_(height), imageFromScreen_(imageFromScreen) {
    // Checked before the casts below, which would turn a negative side into a huge count.
    if (width < 0 || height < 0) {
        throw ArgumentError(fmt::format("DepthImage: a size of {} x {} pixels", width, height));
    }
    // New samples have zero metres and zero confidence, which reads as nothing measured.
    samples_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

DepthImage::DepthImage(DepthImage&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      imageFromScreen_(other.imageFromScreen_),
      samples_(std::exchange(other.samples_, {})),
      revision_(std::exchange(other.revision_, 0)) {}

// Each old value is taken out before it is stored, so moving an image onto itself keeps it.
DepthImage& DepthImage::operator=(DepthImage&& other) noexcept {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    imageFromScreen_ = other.imageFromScreen_;
    samples_ = std::exchange(other.samples_, {});
    revision_ = std::exchange(other.revision_, 0);
    return *this;
}

std::uint64_t DepthImage::Revision() const {
    // One count for images made on any thread.
    static std::atomic<std::uint64_t> issued{0};
    // Counting from 1 keeps 0 free to mean "none yet".
    if (revision_ == 0) revision_ = issued.fetch_add(1, std::memory_order_relaxed) + 1;
    return revision_;
}

}  // namespace Engine
