/*
 * Checks how a picture stores, compares and guards its pixels, and then how one built on a
 * `PictureSource` fetches them lazily. The sourced tests hand a shared `CountingSource` to a
 * `Picture` and compare its decode count before and after reads, writes, releases, copies and
 * moves. Since that source computes each pixel from its own position, a test can tell source
 * pixels from drawn or transparent ones. Reading decodes and marks the picture as read, releasing
 * drops what can be fetched again, and writing makes the pixels the picture's own.
 */
#include "engine/content/Picture.h"

#include "engine/content/ContentError.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace {

using ::testing::HasSubstr;

TEST(ImageTest, PixelsAreStoredTopRowFirstAsRgbaBytes) {
    Picture image(3, 2, Rgba8{1, 2, 3, 4});
    image.SetPixel(2, 0, {10, 20, 30, 40});
    image.SetPixel(0, 1, {50, 60, 70, 80});

    // Each pixel takes 4 bytes, so x = 2 starts at byte 8 of its row.
    const std::uint8_t* top = image.Row(0);
    EXPECT_EQ((std::array<std::uint8_t, 4>{top[8], top[9], top[10], top[11]}),
              (std::array<std::uint8_t, 4>{10, 20, 30, 40}));
    // Rows follow each other without padding: 3 pixels of 4 bytes put row 1 at byte 12.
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
    // A 2x1 picture needs 2 * 1 * 4 = 8 bytes, so this is one short.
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
    // Each case is one step past a different edge; 4 and 3 equal the width and height, the first
    // coordinates no longer valid.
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
    // Both hold four equal pixels, thus the same 16 bytes, and differ in shape alone.
    EXPECT_FALSE(Picture(1, 4, Rgba8{1, 1, 1, 1}) == Picture(4, 1, Rgba8{1, 1, 1, 1}));
}

// Gives a picture whose pixel (x, y) is {x, y, 7, 255}, counting how often it is asked; or fails.
class CountingSource final : public PictureSource {
public:
    // `width` must be that of the picture served, because `Decode` gets a flat run of bytes and
    // has no other way to find where rows end.
    CountingSource(int width, bool fails = false) : width_(width), fails_(fails) {}

    void Decode(std::span<std::uint8_t> rgba) const override {
        // Counted before the throw, so that a failed attempt shows up as well.
        decodes.fetch_add(1);
        if (fails_) throw ContentError("PNG file 'broken.png' is corrupt: bad data");
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            // With width 3, byte 20 belongs to pixel 5, which is x = 5 % 3 = 2 and y = 5 / 3 = 1.
            const auto pixel = static_cast<int>(i / 4);
            rgba[i] = static_cast<std::uint8_t>(pixel % width_);
            rgba[i + 1] = static_cast<std::uint8_t>(pixel / width_);
            rgba[i + 2] = 7;
            rgba[i + 3] = 255;
        }
    }

    // Mutable because `Decode` is const, and atomic because readers on several threads may reach
    // it together.
    mutable std::atomic<int> decodes{0};

private:
    int width_;
    bool fails_;
};

TEST(SourcedPictureTest, DecodesWhenFirstReadAndAgainAfterReleasingItsPixels) {
    auto source = std::make_shared<CountingSource>(3);
    Picture picture(3, 2, source);
    EXPECT_EQ(picture.Width(), 3);
    EXPECT_EQ(picture.Height(), 2);
    EXPECT_FALSE(picture.Decoded());
    EXPECT_EQ(source->decodes, 0);

    EXPECT_EQ(picture.GetPixel(2, 1), (Rgba8{2, 1, 7, 255}));
    // Byte 4 is the red of pixel (1, 1), hence 1. `as_const` picks the const `Row`, so the release
    // below still lets these pixels go.
    EXPECT_EQ(std::as_const(picture).Row(1)[4], 1);  // read, not written: still the source's
    EXPECT_TRUE(picture.Decoded());
    EXPECT_EQ(source->decodes, 1);
    // Asking clears the mark: the second call finds no read since the first.
    EXPECT_TRUE(picture.TakeRead());
    EXPECT_FALSE(picture.TakeRead());

    picture.ReleasePixels();
    EXPECT_FALSE(picture.Decoded());
    EXPECT_EQ(picture.GetPixel(1, 0), (Rgba8{1, 0, 7, 255}));
    EXPECT_EQ(source->decodes, 2);
}

// Threads drawing one picture at once decode it once, and all see its pixels.
TEST(SourcedPictureTest, ReadersOnSeveralThreadsDecodeItOnce) {
    auto source = std::make_shared<CountingSource>(64);
    const Picture picture(64, 64, source);
    // One element per thread, so the threads write to separate places and need no lock.
    std::vector<Rgba8> seen(8);
    {
        // A `jthread` joins when destroyed, so the end of this block waits for every reader before
        // `seen` and the count are checked.
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            readers.emplace_back([&, i] { seen[i] = picture.GetPixel(static_cast<int>(i), 9); });
        }
    }
    EXPECT_EQ(source->decodes, 1);
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], (Rgba8{static_cast<std::uint8_t>(i), 9, 7, 255}));
}

// A picture drawn on keeps what was drawn: it is no longer its source's, and is never released.
TEST(SourcedPictureTest, APictureWrittenToKeepsItsPixels) {
    auto source = std::make_shared<CountingSource>(2);
    Picture picture(2, 2, source);
    // Writing one pixel decodes the picture first; otherwise pixel (1, 1), checked below, would
    // not hold the source's value.
    picture.SetPixel(0, 0, {9, 9, 9, 9});
    picture.ReleasePixels();
    EXPECT_TRUE(picture.Decoded());
    EXPECT_EQ(picture.GetPixel(0, 0), (Rgba8{9, 9, 9, 9}));
    EXPECT_EQ(picture.GetPixel(1, 1), (Rgba8{1, 1, 7, 255}));
    EXPECT_EQ(source->decodes, 1);
}

TEST(SourcedPictureTest, ASourceThatFailsIsLoggedOnceAndTheSizeReadsTransparent) {
    LogRecorder log;
    auto source = std::make_shared<CountingSource>(2, true);
    Picture picture(2, 3, source);
    // A failing source does not throw at the reader: the pixel comes back transparent and the
    // error goes to the log.
    EXPECT_EQ(picture.GetPixel(1, 2), (Rgba8{0, 0, 0, 0}));
    // Releasing must not lead to another attempt, or a broken file would be decoded and logged
    // again after each release.
    picture.ReleasePixels();
    EXPECT_EQ(picture.GetPixel(0, 0), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(source->decodes, 1);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_THAT(log.Records()[0].text, HasSubstr("'broken.png' is corrupt"));
}

// A vector of pictures that grows moves them; a move that might throw would copy each instead.
TEST(SourcedPictureTest, CopiesShareTheSourceAndMovesLeaveAnEmptyPicture) {
    static_assert(std::is_nothrow_move_constructible_v<Picture> && std::is_nothrow_move_assignable_v<Picture>);
    auto source = std::make_shared<CountingSource>(2);
    Picture original(2, 2, source);
    // Copied before anything is decoded, the two share the source but not the pixels: reading the
    // copy leaves the original undecoded.
    const Picture copy = original;
    EXPECT_FALSE(copy.Decoded());
    EXPECT_EQ(copy.GetPixel(1, 0), (Rgba8{1, 0, 7, 255}));
    EXPECT_FALSE(original.Decoded());

    Picture moved = std::move(original);
    EXPECT_TRUE(original.Empty());  // NOLINT(bugprone-use-after-move): what a move leaves is part of the contract
    // `moved` took over a picture that was still undecoded, so the comparison has to fetch its
    // pixels from the source.
    EXPECT_EQ(moved, copy);
    Picture assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetPixel(0, 1), (Rgba8{0, 1, 7, 255}));
}

}  // namespace
}  // namespace Engine
