/*
 * A small colour value type that multiplies component by component and converts to a glm vector.
 */
#pragma once

#include <glm/vec4.hpp>

namespace Engine {

// Linear RGBA with components in 0..1; what authored colours and the renderer speak.
struct Color {
    // The defaults make opaque white, which leaves the other colour unchanged in operator*.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is multiplied too, and nothing is clamped: two colours with alpha 0.5 give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
};

}  // namespace Engine
