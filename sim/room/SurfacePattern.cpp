/*
 * Computes procedural patterns as colour multipliers, from a point on a face, the face's size and
 * fixed seeds. At picks the formula for a pattern, with Planks, Rug and Sky worked out by helpers
 * of their own. Randomness comes from Hash, which Noise blends between the corners of unit cells
 * and Mottle layers at two scales. Nothing is stored between calls, so points can be asked for in
 * whatever order.
 */
#include "sim/room/SurfacePattern.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>

namespace Sim {
namespace {

// 0..1 from three integers, well mixed.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, where the same products in int could overflow, and
    // it takes negative cells too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the result can be 0 but stays just below 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

// Noise at two scales, centred on 0: roughly -0.5..0.5.
float Mottle(const glm::vec2& point, int seed) {
    return SurfacePattern::Noise(point, seed) * 0.7f + SurfacePattern::Noise(point * 3.1f, seed + 1) * 0.3f - 0.5f;
}

glm::vec3 Grey(float value) { return glm::vec3(value); }

glm::vec3 Planks(const glm::vec2& at) {
    // A seam is as wide as a texel of the baked pictures, so that every one shows.
    constexpr float width = 0.16f, length = 1.35f, seam = 0.01f;
    // For at.x = 0.5, 0.5 / 0.16 is 3.125: column 3, 0.02 m past its left edge and so clear of the
    // 0.01 m seam.
    const int column = static_cast<int>(std::floor(at.x / width));
    const float stagger = Hash(column, 0, 7) * length;
    const int row = static_cast<int>(std::floor((at.y + stagger) / length));
    const float across = at.x - static_cast<float>(column) * width;
    const float along = at.y + stagger - static_cast<float>(row) * length;
    if (across < seam || along < seam) return Grey(0.55f);
    const float tone = 0.82f + 0.32f * Hash(column, row, 11);
    const float grain = 0.08f * Mottle({at.x * 90.0f, at.y * 3.0f}, column * 31 + row) +
                        0.04f * std::sin(at.x * 260.0f + 6.0f * SurfacePattern::Noise({at.x * 8.0f, at.y * 1.5f}, row));
    return Grey(tone * (1.0f + grain));
}

glm::vec3 Rug(const glm::vec2& at, const glm::vec2& size) {
    const float edge = std::min(std::min(at.x, size.x - at.x), std::min(at.y, size.y - at.y));
    const float weave = 1.0f +
                        0.08f * (Hash(static_cast<int>(at.x * 100.0f), static_cast<int>(at.y * 100.0f), 5) - 0.5f) +
                        0.05f * Mottle(at * 6.0f, 5);
    if (edge < 0.1f) return glm::vec3(0.45f, 0.42f, 0.48f) * weave;
    // Reached only from 0.1 m inward, so this is a lighter band 4 cm wide inside the dark border.
    if (edge < 0.14f) return glm::vec3(1.15f, 1.1f, 1.0f) * weave;
    // Soft diamonds in the field.
    const glm::vec2 cell = glm::abs(glm::fract(at * 2.5f) - 0.5f);
    // The pattern repeats every 1 / 2.5 = 0.4 m, and each darker diamond reaches 0.32 / 2.5 =
    // 0.128 m from its centre.
    const float diamond = cell.x + cell.y < 0.32f ? 0.88f : 1.0f;
    return Grey(diamond) * weave;
}

glm::vec3 Sky(const glm::vec2& at, const glm::vec2& size) {
    const float height = at.y / size.y;
    // With noise in 0..1 this lies between 0.24 and 0.39, so the division by 1 - treeLine below
    // can't meet zero.
    const float treeLine = 0.24f + 0.1f * SurfacePattern::Noise({at.x * 4.0f, 0.0f}, 3) +
                           0.05f * SurfacePattern::Noise({at.x * 13.0f, 0.0f}, 4);
    if (height < treeLine) {
        const float leaves = 0.8f + 0.4f * SurfacePattern::Noise(at * 25.0f, 9);
        return glm::vec3(0.22f, 0.33f, 0.2f) * leaves;
    }
    const float t = glm::clamp((height - treeLine) / (1.0f - treeLine), 0.0f, 1.0f);
    const glm::vec3 horizon(0.9f, 0.93f, 0.95f), zenith(0.52f, 0.7f, 0.93f);
    const float cloud = glm::smoothstep(0.55f, 0.8f, SurfacePattern::Noise({at.x * 2.5f, at.y * 5.0f}, 12));
    return glm::mix(glm::mix(horizon, zenith, t), glm::vec3(0.97f), cloud * 0.6f);
}

}  // namespace

float SurfacePattern::Noise(const glm::vec2& point, int seed) {
    const glm::vec2 cell = glm::floor(point);
    const glm::vec2 f = point - cell;
    // The weights have zero slope at both ends of a cell, which softens the grid; f = 0.25 gives
    // 0.0625 * 2.5 = 0.156.
    const glm::vec2 s = f * f * (3.0f - 2.0f * f);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const float a = Hash(x, y, seed), b = Hash(x + 1, y, seed), c = Hash(x, y + 1, seed), d = Hash(x + 1, y + 1, seed);
    return glm::mix(glm::mix(a, b, s.x), glm::mix(c, d, s.x), s.y);
}

glm::vec3 SurfacePattern::At(RoomPattern pattern, const glm::vec2& at, const glm::vec2& size) {
    switch (pattern) {
        case RoomPattern::Plain: return Grey(1.0f + 0.05f * Mottle(at * 1.5f, 1));
        case RoomPattern::Plaster:
            return Grey(1.0f + 0.04f * Mottle(at * 1.2f, 2) + 0.025f * (Noise(at * 45.0f, 3) - 0.5f));
        case RoomPattern::Planks: return Planks(at);
        case RoomPattern::Grain:
            return Grey(1.0f + 0.1f * Mottle({at.x * 2.0f, at.y * 40.0f}, 6) +
                        0.05f * std::sin(at.y * 120.0f + 5.0f * Noise({at.x * 3.0f, at.y * 6.0f}, 8)));
        case RoomPattern::Weave:
            return Grey(1.0f + 0.1f * (Noise(at * 70.0f, 10) - 0.5f) + 0.06f * Mottle(at * 4.0f, 11));
        case RoomPattern::Rug: return Rug(at, size);
        case RoomPattern::Sky: return Sky(at, size);
    }
    // Reached only by a value outside the enumerators; 1 leaves the material's colour unchanged.
    return Grey(1.0f);
}

}  // namespace Sim
