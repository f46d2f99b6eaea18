/*
 * Holds a picture as one 32-bit word per pixel, row after row, and gives access by coordinate or
 * as raw bytes. Sizes are checked on construction and coordinates on each pixel access; faults are
 * ArgumentErrors.
 */
#include "engine/content/Image.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

// Runs before the pixel storage is allocated, so a negative size can't turn into a huge unsigned
// count. Each side is widened before multiplying: 65536x65536 would overflow an int. Zero is
// allowed and gives an empty image.
std::size_t PixelCount(int width, int height) {
    if (width < 0 || height < 0) throw ArgumentError(fmt::format("Image size {}x{} is negative", width, height));
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// Copies the bytes in memory order, so Bytes() shows them as Rgba8 lays them out on any machine.
std::uint32_t ToWord(Rgba8 pixel) { return std::bit_cast<std::uint32_t>(pixel); }

}  // namespace

// bit_cast needs equal sizes, and the byte counts below assume four bytes per pixel.
static_assert(sizeof(Rgba8) == 4);

Image::Image(int width, int height, Rgba8 fill)
    : width_(width), height_(height), pixels_(PixelCount(width, height), ToWord(fill)) {}

Image::Image(int width, int height, std::span<const std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(PixelCount(width, height)) {
    if (rgba.size() != pixels_.size() * 4) {
        throw ArgumentError(fmt::format("Image of {}x{} needs {} bytes of RGBA, got {}", width, height,
                                        pixels_.size() * 4, rgba.size()));
    }
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
}

Rgba8 Image::GetPixel(int x, int y) const {
    CheckInside(x, y, "GetPixel");
    // In an image 4 wide, (1, 2) is word 2 * 4 + 1 = 9.
    return std::bit_cast<Rgba8>(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Image::SetPixel(int x, int y, Rgba8 pixel) {
    CheckInside(x, y, "SetPixel");
    pixels_[static_cast<std::size_t>(y) * width_ + x] = ToWord(pixel);
}

void Image::Fill(Rgba8 pixel) { std::fill(pixels_.begin(), pixels_.end(), ToWord(pixel)); }

std::span<std::uint8_t> Image::Bytes() {
    // A view into the pixels, not a copy: writes change the image, and the span must not outlive
    // the storage.
    return {reinterpret_cast<std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

std::span<const std::uint8_t> Image::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size() * 4};
}

bool Image::operator==(const Image& other) const {
    return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
}

void Image::CheckInside(int x, int y, const char* operation) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw ArgumentError(
            fmt::format("Image::{}({}, {}) is outside the {}x{} image", operation, x, y, width_, height_));
    }
}

}  // namespace Engine
