#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Pixel arithmetic for the renderer's inner loops. A pixel is handled as one 32-bit word whose
// bytes are R, G, B, A in memory order; channels are processed two at a time inside 32-bit or
// 64-bit integers (lanes), which is fast on every 64-bit CPU without target-specific code.
namespace Engine::PixelBlend {

static_assert(std::endian::native == std::endian::little, "pixel words assume R in the low byte");

inline std::uint32_t LoadWord(const std::uint8_t* pixel) {
    std::uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

inline void StoreWord(std::uint8_t* pixel, std::uint32_t word) { std::memcpy(pixel, &word, sizeof word); }

inline std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

inline std::uint32_t AlphaOf(std::uint32_t word) { return word >> 24; }

// round(value / 255) for value in 0..65535 without a division.
inline std::uint32_t Div255(std::uint32_t value) {
    value += 128;
    return (value + (value >> 8)) >> 8;
}

// Every channel times factor / 255 (factor 0..255), rounded, two channels per lane.
inline std::uint32_t Scale(std::uint32_t word, std::uint32_t factor) {
    constexpr std::uint32_t lanes = 0x00FF00FF, half = 0x00800080;
    std::uint32_t rb = (word & lanes) * factor + half;
    std::uint32_t ga = ((word >> 8) & lanes) * factor + half;
    rb = ((rb + ((rb >> 8) & lanes)) >> 8) & lanes;
    ga = ((ga + ((ga >> 8) & lanes)) >> 8) & lanes;
    return rb | (ga << 8);
}

// A straight-alpha word as premultiplied colour with the same alpha.
inline std::uint32_t Premultiply(std::uint32_t word) {
    const std::uint32_t alpha = AlphaOf(word);
    if (alpha == 255) return word;
    return (Scale(word, alpha) & 0x00FFFFFF) | (alpha << 24);
}

// Source-over of a premultiplied source (each colour channel <= alpha) onto one pixel. The bound
// keeps every sum within its byte.
inline void Over(std::uint8_t* pixel, std::uint32_t source) {
    StoreWord(pixel, source + Scale(LoadWord(pixel), 255 - AlphaOf(source)));
}

// As Over, but writes an opaque source without reading the pixel and skips an invisible one.
inline void Put(std::uint8_t* pixel, std::uint32_t source) {
    const std::uint32_t alpha = AlphaOf(source);
    if (alpha == 255) {
        StoreWord(pixel, source);
    } else if (alpha != 0) {
        Over(pixel, source);
    }
}

}  // namespace Engine::PixelBlend
