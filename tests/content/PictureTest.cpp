#include "engine/content/Picture.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace Engine {
namespace {

using ::testing::HasSubstr;

TEST(ImageTest, PixelsAreStoredTopRowFirstAsRgbaBytes) {
    Picture image(3, 2, Rgba8{1, 2, 3, 4});
    image.SetPixel(2, 0, {10, 20, 30, 40});
    image.SetPixel(0, 1, {50, 60, 70, 80});

    const std::uint8_t* top = image.Row(0);
    EXPECT_EQ((std::array<std::uint8_t, 4>{top[8], top[9], top[10], top[11]}),
              (std::array<std::uint8_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(image.Bytes()[12], 50);  // first byte of row 1
    EXPECT_EQ(image.GetPixel(1, 1), (Rgba8{1, 2, 3, 4}));
    EXPECT_EQ(image.GetPixel(0, 1), (Rgba8{50, 60, 70, 80}));
}

TEST(ImageTest, FillReplacesEveryPixel) {
    Picture image(4, 3, Rgba8{9, 9, 9, 9});
    image.Fill({1, 2, 3, 255});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(image.GetPixel(x, y), (Rgba8{1, 2, 3, 255})) << x << "," << y;
}

TEST(ImageTest, ConstructsFromRgbaBytes) {
    const std::array<std::uint8_t, 8> bytes{1, 2, 3, 4, 5, 6, 7, 8};
    Picture image(2, 1, bytes);
    EXPECT_EQ(image.GetPixel(1, 0), (Rgba8{5, 6, 7, 8}));
}

TEST(ImageTest, RejectsBytesOfTheWrongSize) {
    const std::array<std::uint8_t, 7> bytes{};
    EXPECT_THAT([&] { Picture(2, 1, bytes); },
                ::testing::ThrowsMessage<ArgumentError>(HasSubstr("2x1 needs 8 bytes of RGBA, got 7")));
}

TEST(ImageTest, RejectsNegativeSize) { EXPECT_THROW(Picture(-1, 4), ArgumentError); }

TEST(ImageTest, AccessOutsideThePictureNamesTheCoordinate) {
    struct Case {
        int x, y;
    };
    Picture image(4, 3);
    for (Case c : {Case{-1, 0}, Case{0, -1}, Case{4, 0}, Case{0, 3}}) {
        const std::string where = std::to_string(c.x) + ", " + std::to_string(c.y);
        EXPECT_THAT([&] { image.GetPixel(c.x, c.y); },
                    ::testing::ThrowsMessage<ArgumentError>(HasSubstr("GetPixel(" + where + ") is outside the 4x3")));
        EXPECT_THAT([&] { image.SetPixel(c.x, c.y, {}); },
                    ::testing::ThrowsMessage<ArgumentError>(HasSubstr("SetPixel(" + where + ")")));
    }
}

TEST(ImageTest, EqualityComparesSizeAndPixels) {
    Picture a(2, 2, Rgba8{1, 1, 1, 1});
    Picture b(2, 2, Rgba8{1, 1, 1, 1});
    EXPECT_EQ(a, b);
    b.SetPixel(1, 1, {0, 1, 1, 1});
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(Picture(1, 4, Rgba8{1, 1, 1, 1}) == Picture(4, 1, Rgba8{1, 1, 1, 1}));
}

}  // namespace
}  // namespace Engine
