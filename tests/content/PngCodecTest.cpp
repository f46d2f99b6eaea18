/*
 * Checks that pictures survive the trip through PNG bytes and files, and that bad input ends in an
 * error saying what is wrong. Good input comes from `Gradient` through the codec itself, or from
 * `EncodeWithLibpng` for colour types other tools may write. Broken input is made by damaging a
 * well-formed encoding at a known place, so each case reaches one particular check. The file tests
 * share a fixture that gives each test its own file names.
 */
#include "engine/content/PngCodec.h"

#include "engine/content/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Varies all four channels, so swapped axes, swapped channels or lost alpha show up in a
// comparison. Pixel (4, 3) is {160, 180, 7, 135}. Larger pictures wrap in the casts: x = 15 gives
// 600, stored as 88.
Picture Gradient(int width, int height) {
    Picture image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                            static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * y * 10)});
    return image;
}

// Writes `samples` through libpng in another colour type, the way other tools save their pictures.
std::vector<std::uint8_t> EncodeWithLibpng(png_uint_32 format, int width, int height, const void* samples,
                                           const void* colormap = nullptr, png_uint_32 colormapEntries = 0) {
    png_image image;
    // libpng's simplified interface expects a zeroed struct with the version filled in before its
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = colormapEntries;
    // An upper bound for the encoded size, so one write is enough. `size` goes in as the capacity
    // and comes back as the bytes used, to which the vector is then cut.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = bytes.size();
    // The first 0 keeps 16-bit samples at 16 bits instead of reducing them to 8; the second means
    // that rows are tightly packed.
    EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, samples, 0, colormap)) << image.message;
    bytes.resize(size);
    return bytes;
}

class PngFileTest : public ::testing::Test {
protected:
    // The running test's name goes in front, so tests using the same temporary folder and file
    // name do not overwrite each other.
    std::filesystem::path FilePath(const std::string& name) const {
        return std::filesystem::path(::testing::TempDir()) /
               (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name);
    }

    void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) const {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when this returns. Binary mode keeps the bytes free of newline translation.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST(PngCodecTest, RgbaRoundTripKeepsEveryPixel) {
    const Picture original = Gradient(5, 4);
    EXPECT_EQ(PngCodec::Decode(PngCodec::Encode(original), "round trip"), original);
}

TEST(PngCodecTest, RgbEncodingDropsAlpha) {
    const Picture original = Gradient(5, 4);
    const Picture decoded = PngCodec::Decode(PngCodec::Encode(original, PngChannels::Rgb), "rgb");
    ASSERT_EQ(decoded.Width(), 5);
    ASSERT_EQ(decoded.Height(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            Rgba8 expected = original.GetPixel(x, y);
            // An RGB file has no alpha to give back, so the decoder fills in opaque.
            expected.a = 255;
            EXPECT_EQ(decoded.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(PngCodecTest, RgbFileHasThreeChannels) {
    const auto bytes = PngCodec::Encode(Gradient(2, 2), PngChannels::Rgb);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This reads the header and sets `format` without decoding pixels. As no finishing read
    // follows, `png_image_free` must release what it holds.
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));
    png_image_free(&image);
}

TEST(PngCodecTest, EveryColourTypeDecodesToRgba8) {
    const std::uint8_t gray[] = {0, 128, 255};
    const std::uint8_t grayAlpha[] = {10, 0, 20, 128, 30, 255};
    const std::uint8_t rgb[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Out of order on purpose: index 2 picks the third palette entry, {0, 0, 255, 0}, so the first
    // pixel expected is a fully transparent blue.
    const std::uint8_t paletteIndices[] = {2, 0, 1};
    const std::uint8_t palette[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};  // RGBA entries
    // Just the two extremes, since this format holds linear light: a value in between would depend
    // on the gamma conversion, while 0 and 65535 become 0 and 255 either way.
    const std::uint16_t gray16[] = {0, 65535, 0};

    struct Case {
        const char* name;
        std::vector<std::uint8_t> png;
        Rgba8 expected[3];
    };
    // Gray is repeated into red, green and blue, and a type without alpha becomes opaque: gray 128
    // is {128, 128, 128, 255}.
    const Case cases[] = {
        {"gray",
         EncodeWithLibpng(PNG_FORMAT_GRAY, 3, 1, gray),
         {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}},
        {"gray+alpha",
         EncodeWithLibpng(PNG_FORMAT_GA, 3, 1, grayAlpha),
         {{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255}}},
        {"rgb", EncodeWithLibpng(PNG_FORMAT_RGB, 3, 1, rgb), {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}}},
        {"palette",
         EncodeWithLibpng(PNG_FORMAT_RGBA_COLORMAP, 3, 1, paletteIndices, palette, 3),
         {{0, 0, 255, 0}, {255, 0, 0, 255}, {0, 255, 0, 128}}},
        {"16-bit gray",
         EncodeWithLibpng(PNG_FORMAT_LINEAR_Y, 3, 1, gray16),
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
    };
    for (const Case& c : cases) {
        const Picture image = PngCodec::Decode(c.png, c.name);
        ASSERT_EQ(image.Width(), 3) << c.name;
        ASSERT_EQ(image.Height(), 1) << c.name;
        for (int x = 0; x < 3; ++x) {
            const Rgba8 got = image.GetPixel(x, 0);
            // The casts make the channels print as numbers; a `uint8_t` would be streamed as a
            // character.
            EXPECT_EQ(got, c.expected[x]) << c.name << " pixel " << x << " got " << int(got.r) << "," << int(got.g)
                                          << "," << int(got.b) << "," << int(got.a);
        }
    }
}

TEST_F(PngFileTest, WrittenFileReadsBack) {
    const Picture original = Gradient(7, 3);
    const auto path = FilePath("picture.png");
    PngCodec::WriteFile(original, path);
    EXPECT_EQ(PngCodec::ReadFile(path), original);
}

TEST_F(PngFileTest, BrokenFilesAreErrorsNamingTheFileAndTheFault) {
    const auto good = PngCodec::Encode(Gradient(16, 16));

    auto truncated = good;
    // The first half still starts with the PNG signature, so the fault reported is corruption and
    // not a foreign format.
    truncated.resize(good.size() / 2);
    auto badCrc = good;
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so 20 from the end falls
    // in the last four data bytes. XOR with 0xFF is sure to change the byte.
    badCrc[good.size() - 20] ^= 0xFF;  // inside the last IDAT chunk or its checksum
    auto notPng = good;
    // Byte 1 is the 'P' of the signature.
    notPng[1] = 'X';

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    // The empty file opens without trouble but has no signature, so it counts as no PNG rather
    // than a corrupt one.
    const Case cases[] = {
        {"truncated.png", truncated, "corrupt"},
        {"bad-crc.png", badCrc, "corrupt"},
        {"not-png.png", notPng, "not a PNG file"},
        {"empty.png", {}, "not a PNG file"},
    };
    for (const Case& c : cases) {
        const auto path = FilePath(c.name);
        WriteBytes(path, c.bytes);
        EXPECT_THAT([&] { PngCodec::ReadFile(path); },
                    ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(path.string()), HasSubstr(c.fault))))
            << c.name;
    }
}

TEST_F(PngFileTest, MissingFileIsAnErrorNamingIt) {
    const auto path = FilePath("absent.png");
    EXPECT_THAT([&] { PngCodec::ReadFile(path); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("cannot open PNG file '" + path.string() + "'"), HasSubstr("No such file"))));
}

TEST_F(PngFileTest, UnwritablePathIsAnErrorNamingIt) {
    // The parent folder does not exist, and writing is not expected to create it.
    const auto path = FilePath("no-such-folder") / "out.png";
    EXPECT_THAT([&] { PngCodec::WriteFile(Gradient(2, 2), path); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr(path.string())));
}

TEST(PngCodecTest, HugeHeaderIsRefusedBeforeAllocating) {
    auto bytes = PngCodec::Encode(Gradient(2, 2));
    // IHDR data starts after the 8-byte signature, 4-byte length and 4-byte type.
    constexpr std::size_t ihdrType = 12, ihdrData = 16, ihdrCrc = 29;
    // PNG integers are big-endian, so these bytes are 0x00010000. At 4 bytes a pixel such a
    // picture would need 16 GiB.
    const std::uint8_t huge[] = {0x00, 0x01, 0x00, 0x00};  // 65536 pixels each way
    std::memcpy(&bytes[ihdrData], huge, 4);
    std::memcpy(&bytes[ihdrData + 4], huge, 4);
    // The checksum covers the 4-byte type and 13 bytes of data, 17 in all from offset 12, which
    // puts it at 29. It is recomputed so that the header is valid and its size is what gets
    // refused.
    const auto crc = static_cast<std::uint32_t>(crc32(0, &bytes[ihdrType], 17));
    // Stored highest byte first: the shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i) bytes[ihdrCrc + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));

    EXPECT_THAT([&] { PngCodec::Decode(bytes, "huge.png"); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("'huge.png'"), HasSubstr("65536x65536"), HasSubstr("larger than"))));
}

// The PNG standard allows no zero width or height, so no file could hold this picture. The fault
// lies in the argument, hence not a `ContentError`.
TEST(PngCodecTest, EmptyImageCannotBeEncoded) { EXPECT_THROW(PngCodec::Encode(Picture(0, 3)), ArgumentError); }

}  // namespace
}  // namespace Engine
