#pragma once

#include <cstdint>
#include <cstring>

// Four neighbouring pixels computed side by side, for the rasterizer's inner loops. Each lane does
// exactly the IEEE single-precision arithmetic a scalar loop would, so four lanes at once give
// the same bits as four pixels one after another. Built on the vector extension that GCC and
// Clang share, which compiles to the SIMD unit of whatever CPU is targeted, or to plain scalar code
// where there is none. Four lanes of 32 bits fill one register of both the phone's and the
// desktop's: NEON on any arm64, SSE2 on any x86-64.
namespace Engine::PixelLanes {

constexpr int Count = 4;

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));  // also masks: -1 where true, 0 where false
using Words = std::uint32_t __attribute__((vector_size(16)));

inline Floats Splat(float value) { return Floats{value, value, value, value}; }
inline Ints Splat(std::int32_t value) { return Ints{value, value, value, value}; }
inline Words Splat(std::uint32_t value) { return Words{value, value, value, value}; }

// 0, 1, 2, 3 added to `first`: the lanes' pixel columns.
inline Ints Columns(int first) { return Ints{first, first + 1, first + 2, first + 3}; }

inline Floats ToFloats(Ints values) { return __builtin_convertvector(values, Floats); }
// Truncates toward zero, as a cast does; values must fit an int.
inline Ints ToInts(Floats values) { return __builtin_convertvector(values, Ints); }

// `yes` where `mask` is set, else `no`, bit for bit.
inline Ints Select(Ints mask, Ints yes, Ints no) { return (mask & yes) | (~mask & no); }
inline Floats Select(Ints mask, Floats yes, Floats no) {
    return reinterpret_cast<Floats>(Select(mask, reinterpret_cast<Ints>(yes), reinterpret_cast<Ints>(no)));
}
inline Words Select(Ints mask, Words yes, Words no) {
    return reinterpret_cast<Words>(Select(mask, reinterpret_cast<Ints>(yes), reinterpret_cast<Ints>(no)));
}

// std::clamp's answer in each lane, NaN included.
inline Floats Clamp(Floats value, float low, float high) {
    return Select(value < low, Splat(low), Select(high < value, Splat(high), value));
}
inline Ints Clamp(Ints value, int low, int high) {
    return Select(value < low, Splat(low), Select(high < value, Splat(high), value));
}
inline Words Min(Words a, Words b) { return Select(reinterpret_cast<Ints>(b < a), b, a); }

// std::floor for values that fit an int.
inline Floats Floor(Floats value) {
    const Floats truncated = ToFloats(ToInts(value));
    return Select(truncated > value, truncated - 1.0f, truncated);
}

inline Floats LoadFloats(const float* from) {
    Floats lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}
inline void Store(float* to, Floats lanes) { std::memcpy(to, &lanes, sizeof lanes); }

inline Words LoadWords(const std::uint8_t* from) {
    Words lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}
inline void Store(std::uint8_t* to, Words lanes) { std::memcpy(to, &lanes, sizeof lanes); }

inline bool Any(Ints mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }

// PixelBlend::Scale in each lane: every channel times factor / 255 (factor 0..255), rounded.
inline Words Scale(Words words, Words factor) {
    const std::uint32_t lanes = 0x00FF00FF, half = 0x00800080;
    Words rb = (words & lanes) * factor + half;
    Words ga = ((words >> 8) & lanes) * factor + half;
    rb = ((rb + ((rb >> 8) & lanes)) >> 8) & lanes;
    ga = ((ga + ((ga >> 8) & lanes)) >> 8) & lanes;
    return rb | (ga << 8);
}

// PixelBlend::Over in each lane: premultiplied sources over the pixels beneath.
inline Words Over(Words beneath, Words source) {
    if (!Any(reinterpret_cast<Ints>((source >> 24) != 255u))) return source;  // opaque: covers what is beneath
    return source + Scale(beneath, 255u - (source >> 24));
}

}  // namespace Engine::PixelLanes
