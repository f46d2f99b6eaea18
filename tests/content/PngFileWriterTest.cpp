#include "engine/content/PngFileWriter.h"

#include "TempFolder.h"

#include "engine/content/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

Picture Numbered(int number) {
    Picture picture(16, 9, Rgba8{static_cast<std::uint8_t>(number), 40, 80, 200});
    picture.SetPixel(number % 16, 0, {255, 255, 255, 255});
    return picture;
}

Picture Opaque(Picture picture) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Rgba8 pixel = picture.GetPixel(x, y);
            pixel.a = 255;
            picture.SetPixel(x, y, pixel);
        }
    return picture;
}

// More pictures than the writer holds at once, on more than one thread: each file gets the
// picture it was handed over with, also when the caller draws on after handing it over.
TEST(PngFileWriterTest, EachFileHoldsThePictureAsItWasHandedOver) {
    TempFolder folder;
    PngFileWriter writer(2);
    Picture screen(16, 9);
    for (int i = 0; i < 7; ++i) {
        screen = Numbered(i);
        writer.Write(screen, folder.Path() / (std::to_string(i) + ".png"),
                     i % 2 ? PngChannels::Rgb : PngChannels::Rgba);
        screen.Fill({1, 2, 3, 4});  // the next frame
    }
    EXPECT_TRUE(writer.Finish().empty());
    for (int i = 0; i < 7; ++i) {
        const Picture expected = i % 2 ? Opaque(Numbered(i)) : Numbered(i);
        EXPECT_EQ(PngCodec::ReadFile(folder.Path() / (std::to_string(i) + ".png")), expected) << i;
    }
}

TEST(PngFileWriterTest, AFileThatCannotBeMadeIsAnErrorWhenHandedOver) {
    TempFolder folder;
    PngFileWriter writer;
    const auto path = folder.Path() / "no-such-folder" / "a.png";
    EXPECT_THAT([&] { writer.Write(Numbered(1), path, PngChannels::Rgb); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("cannot create PNG file '" + path.string() + "'"), HasSubstr("No such file"))));
    EXPECT_TRUE(writer.Finish().empty());
}

// A file that can be made but not filled, as on a full disk, is found by the writer's thread and
// reported by Finish, in the order handed over and only once.
TEST(PngFileWriterTest, FilesThatCannotBeFilledAreReportedInOrderOnce) {
    TempFolder folder;
    for (const char* name : {"full-1.png", "full-2.png"})
        std::filesystem::create_symlink("/dev/full", folder.Path() / name);
    PngFileWriter writer(2);
    writer.Write(Numbered(1), folder.Path() / "full-1.png", PngChannels::Rgb);
    writer.Write(Numbered(2), folder.Path() / "good.png", PngChannels::Rgb);
    writer.Write(Numbered(3), folder.Path() / "full-2.png", PngChannels::Rgb);
    const std::vector<PngFileWriter::Failure> failures = writer.Finish();
    ASSERT_EQ(failures.size(), 2u);
    for (std::size_t i = 0; i < failures.size(); ++i) {
        const auto path = folder.Path() / ("full-" + std::to_string(i + 1) + ".png");
        EXPECT_EQ(failures[i].path, path);
        EXPECT_THAT(failures[i].reason, AllOf(HasSubstr("cannot write PNG file '" + path.string() + "'"),
                                              HasSubstr("No space left on device")));
    }
    EXPECT_EQ(PngCodec::ReadFile(folder.Path() / "good.png"), Opaque(Numbered(2)));
    EXPECT_TRUE(writer.Finish().empty());
}

}  // namespace
}  // namespace Engine
