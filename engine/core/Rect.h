#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle; y grows upward like the rest of the engine's 2D space.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr glm::vec2 Min() const { return {x, y}; }
    constexpr glm::vec2 Max() const { return {x + width, y + height}; }
    constexpr glm::vec2 Size() const { return {width, height}; }
    constexpr glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    // The part both rectangles cover; zero-sized, at the nearer corner, when they do not overlap.
    constexpr Rect Intersect(const Rect& other) const {
        const float x0 = x > other.x ? x : other.x;
        const float y0 = y > other.y ? y : other.y;
        const float x1 = XMax() < other.XMax() ? XMax() : other.XMax();
        const float y1 = YMax() < other.YMax() ? YMax() : other.YMax();
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }

    // Whether the two share an area (touching edges do not count).
    constexpr bool Overlaps(const Rect& other) const {
        const Rect both = Intersect(other);
        return both.width > 0 && both.height > 0;
    }

    static constexpr Rect MinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace Engine
