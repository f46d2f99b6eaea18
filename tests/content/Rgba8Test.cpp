/*
 * Pins the conversion between float colour components and 8-bit pixels in both directions,
 * including components outside 0 to 1 and non-finite ones.
 */
#include "engine/content/Rgba8.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine {
namespace {

TEST(Rgba8Test, ColorComponentsRoundAndClampToBytes) {
    struct Case {
        float component;
        std::uint8_t expected;
    };
    // 0.5 scales to 127.5 and must round up to 128, and 0.25 scales to 63.75 and gives 64. NaN
    // fails every ordered comparison, yet it must still come out as 0.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 128},
        {0.25f, 64},
        {-0.5f, 0},
        {7.0f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const Case& c : cases) EXPECT_EQ(Rgba8::ToByte(c.component), c.expected) << c.component;
    EXPECT_EQ(Rgba8::FromColor({1.0f, 0.5f, 0.0f, 0.25f}), (Rgba8{255, 128, 0, 64}));
}

TEST(Rgba8Test, BytesConvertBackToTheSameColor) {
    const Rgba8 pixel{255, 51, 0, 102};
    EXPECT_EQ(pixel.ToColor(), Color(1.0f, 0.2f, 0.0f, 0.4f));
    EXPECT_EQ(Rgba8::FromColor(pixel.ToColor()), pixel);
}

}  // namespace
}  // namespace Engine
