/*
 * Keeps a picture's pixels as 32-bit words and converts to and from Rgba8 at single-pixel access
 * and fills. Both sized constructors get their buffer length from PixelCount, and GetPixel and
 * SetPixel pass CheckInside before they index. Bytes gives a view of the same memory, not a copy,
 * so writes through it change the picture.
 */
#include "engine/content/Picture.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

std::size_t PixelCount(int width, int height) {
    // Must come before the casts below, which would turn -1 into a huge unsigned size.
    if (width < 0 || height < 0) throw ArgumentError(fmt::format("Picture size {}x{} is negative", width, height));
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Copies the bytes in memory order, so the word's numeric value depends on the machine's byte
// order while the stored bytes do not.
std::uint32_t ToWord(Rgba8 pixel) { return std::bit_cast<std::uint32_t>(pixel); }

}  // namespace

static_assert(sizeof(Rgba8) == 4);

Picture::Picture(int width, int height, Rgba8 fill)
    : width_(width), height_(height), pixels_(PixelCount(width, height), ToWord(fill)) {}

Picture::Picture(int width, int height, std::span<const std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(PixelCount(width, height)) {
    // The copy below trusts rgba.size(), so it must equal the buffer: a 2x3 picture needs 24
    // bytes.
    if (rgba.size() != pixels_.size() * 4) {
        throw ArgumentError(fmt::format("Picture of {}x{} needs {} bytes of RGBA, got {}", width, height,
                                        pixels_.size() * 4, rgba.size()));
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
}

Rgba8 Picture::GetPixel(int x, int y) const {
    CheckInside(x, y, "GetPixel");
    // Row by row from the top: in a picture 10 wide, (3, 2) is word 2 * 10 + 3 = 23.
    return std::bit_cast<Rgba8>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Picture::SetPixel(int x, int y, Rgba8 pixel) {
    CheckInside(x, y, "SetPixel");
    pixels_[static_cast<std::size_t>(y) * width_ + x] = ToWord(pixel);
}

void Picture::Fill(Rgba8 pixel) { std::fill(pixels_.begin(), pixels_.end(), ToWord(pixel)); }

std::span<std::uint8_t> Picture::Bytes() {
    return {reinterpret_cast<std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

std::span<const std::uint8_t> Picture::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

bool Picture::operator==(const Picture& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

void Picture::CheckInside(int x, int y, const char* operation) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw ArgumentError(
            fmt::format("Picture::{}({}, {}) is outside the {}x{} picture", operation, x, y, width_, height_));
    }
}

}  // namespace Engine
