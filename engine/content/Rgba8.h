#pragma once

#include "engine/core/Color.h"

#include <cmath>
#include <cstdint>

namespace Engine {

// One pixel as stored in images and frame buffers: four bytes in the order red, green, blue, alpha.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Rgba8&) const = default;

    // Components outside 0..1 are clamped; 0.5 maps to 128.
    static Rgba8 FromColor(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // NaN counts as 0.
    static std::uint8_t ToByte(float component) {
        if (!(component > 0.0f)) return 0;
        if (component >= 1.0f) return 255;
        return static_cast<std::uint8_t>(std::lround(component * 255.0f));
    }
};

}  // namespace Engine
