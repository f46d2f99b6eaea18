#pragma once

#include <cstdint>

namespace Engine::PixelBlend {

// round(value / 255) for value in 0..65535 without a division; the renderer's inner loops use it.
inline std::uint32_t Div255(std::uint32_t value) {
    value += 128;
    return (value + (value >> 8)) >> 8;
}

// Source-over of a premultiplied source (r, g, b <= a, all 0..255) onto one RGBA8 pixel.
inline void Over(std::uint8_t* pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t keep = 255 - a;
    pixel[0] = static_cast<std::uint8_t>(r + Div255(pixel[0] * keep));
    pixel[1] = static_cast<std::uint8_t>(g + Div255(pixel[1] * keep));
    pixel[2] = static_cast<std::uint8_t>(b + Div255(pixel[2] * keep));
    pixel[3] = static_cast<std::uint8_t>(a + Div255(pixel[3] * keep));
}

// As Over, but writes an opaque source without reading the pixel and skips an invisible one.
inline void Put(std::uint8_t* pixel, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 255) {
        pixel[0] = static_cast<std::uint8_t>(r);
        pixel[1] = static_cast<std::uint8_t>(g);
        pixel[2] = static_cast<std::uint8_t>(b);
        pixel[3] = 255;
    } else if (a != 0) {
        Over(pixel, r, g, b, a);
    }
}

}  // namespace Engine::PixelBlend
