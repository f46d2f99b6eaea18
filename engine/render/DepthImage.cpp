#include "engine/render/DepthImage.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {

DepthImage::DepthImage(int width, int height, const glm::mat3x2& imageFromScreen)
    : width_(width), height_(height), imageFromScreen_(imageFromScreen) {
    if (width < 0 || height < 0) {
        throw ArgumentError(fmt::format("DepthImage: a size of {} x {} pixels", width, height));
    }
    samples_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

}  // namespace Engine
