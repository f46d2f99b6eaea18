/*
 * Tests picture comparison as a library and as a command. The fixture writes two folders of
 * pictures that differ in known ways: alike, one small label recoloured, missing on either side,
 * different in size, and cut short. The library tests pair the pictures by relative path and check
 * verdicts and messages; the command tests run the built program on the same folders and read its
 * exit code. The label case shows why a picture-wide mean is not enough and the worst tile has to
 * count as well.
 */
#include "tools/picdiff/PictureComparison.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Errors.h"
#include "tests/content/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// What a picture-wide mean overlooks: a label of 20 x 12 pixels drawn in another colour.
Engine::Picture Screen(bool labelRed = false) {
    // The label covers 240 of 57600 pixels. Recolouring changes green and blue by 210, yet their
    // picture-wide mean moves by only 210 * 240 / 57600 = 0.875.
    Engine::Picture picture(180, 320, {40, 60, 80, 255});
    for (int y = 70; y < 82; ++y)
        for (int x = 30; x < 50; ++x)
            picture.SetPixel(x, y, labelRed ? Engine::Rgba8{220, 30, 30, 255} : Engine::Rgba8{240, 240, 240, 255});
    return picture;
}

// Two folders as two renderers' runs leave them, with every kind of fault the comparison names.
class PictureComparisonTest : public testing::Test {
protected:
    // Runs after the members are initialised, so the paths are ready; each test gets a freshly
    // written pair of folders.
    PictureComparisonTest() {
        fs::create_directories(first / "shared");
        fs::create_directories(second / "shared");
        for (const fs::path& folder : {first, second}) {
            Engine::PngCodec::WriteFile(Screen(), folder / "alike.png", Engine::PngChannels::Rgb);
            // Present on both sides, so it would appear as an additional entry if files other than
            // pictures were paired.
            std::ofstream(folder / "trace.jsonl") << "not a picture, not compared\n";
        }
        // The subfolder makes the name a relative path, shared/label.png, and gives the command
        // tests a folder with just one differing picture.
        Engine::PngCodec::WriteFile(Screen(), first / "shared" / "label.png");
        Engine::PngCodec::WriteFile(Screen(true), second / "shared" / "label.png");
        Engine::PngCodec::WriteFile(Screen(), first / "only-first.png");
        Engine::PngCodec::WriteFile(Screen(), second / "only-second.png");
        Engine::PngCodec::WriteFile(Screen(), first / "smaller.png");
        Engine::PngCodec::WriteFile(Engine::Picture(90, 160, {40, 60, 80, 255}), second / "smaller.png");
        Engine::PngCodec::WriteFile(Screen(), first / "torn.png");
        // Starts like a PNG and then breaks off, so the name and first bytes look right and the
        // failure comes from reading the picture.
        std::ofstream(second / "torn.png") << "\x89PNG cut short";
    }

    // Must stay declared above the two paths: members are initialised in declaration order, and
    // both paths are built from this one.
    TempFolder folder;
    const fs::path first = folder.Path() / "software";
    const fs::path second = folder.Path() / "gles";
};

TEST_F(PictureComparisonTest, PairsPicturesByPathAndNamesWhatCouldNotBeCompared) {
    const PicDiff::Tolerance tolerance;
    std::map<std::string, PicDiff::ComparedPicture> byName;
    // Keyed by name so the checks do not depend on the order in which the comparison returns its
    // results.
    for (PicDiff::ComparedPicture& picture : PicDiff::ComparePictures(first, second))
        byName.emplace(picture.name, picture);
    // The six are alike, shared/label, only-first, only-second, smaller and torn. Stopping here on
    // a mismatch avoids lookups of names that are absent.
    ASSERT_EQ(byName.size(), 6u);

    EXPECT_TRUE(byName.at("alike.png").Passes(tolerance));
    EXPECT_EQ(byName.at("alike.png").difference->WorstChannelMean(), 0);

    const PicDiff::ComparedPicture& label = byName.at("shared/label.png");
    // Must hold before the value is dereferenced below, so a missing difference ends the test
    // here.
    ASSERT_TRUE(label.difference);
    EXPECT_LT(label.difference->WorstChannelMean(), tolerance.channelMean);  // the mean alone would let it pass
    EXPECT_FALSE(label.Passes(tolerance));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Red differs by 20, giving a mean of 20 * 240 / 57600, about 0.08, hence "R 0.".
    EXPECT_EQ(label.ReportLine(tolerance).rfind("OVER   shared/label.png: mean difference R 0.", 0), 0u)
        << label.ReportLine(tolerance);
    // The worst 16 x 16 tile starts at x 32, y 64: the label fills its 16 columns and rows 70 to
    // 79, so 160 of 256 pixels differ by 210, a mean of 131.25.
    EXPECT_NE(label.ReportLine(tolerance).find("at x 32 y 64 from the top-left"), std::string::npos)
        << label.ReportLine(tolerance);

    // Checks what all failures share, a failed verdict and the report's prefix, then returns the
    // message for the caller to compare.
    const auto problem = [&](const std::string& name) {
        EXPECT_FALSE(byName.at(name).Passes(tolerance));
        EXPECT_EQ(byName.at(name).ReportLine(tolerance).rfind("FAILED " + name + ": ", 0), 0u);
        return byName.at(name).problem;
    };
    // The message names the folder that lacks the picture, so each one-sided file points to the
    // opposite side.
    EXPECT_EQ(problem("only-first.png"), "not in '" + second.string() + "'");
    EXPECT_EQ(problem("only-second.png"), "not in '" + first.string() + "'");
    EXPECT_EQ(problem("smaller.png"), "'" + (first / "smaller.png").string() + "' is 180x320 and '" +
                                          (second / "smaller.png").string() +
                                          "' is 90x160: pictures of different sizes");
    // Only the path is required, which leaves the decoder free to word its own error.
    EXPECT_NE(problem("torn.png").find((second / "torn.png").string()), std::string::npos) << problem("torn.png");
}

TEST_F(PictureComparisonTest, TwoFilesAreOnePicture) {
    // Given two files, the comparison returns one entry named by the first path in full, as there
    // is no common folder to make it relative to.
    const auto compared = PicDiff::ComparePictures(first / "shared" / "label.png", second / "shared" / "label.png");
    ASSERT_EQ(compared.size(), 1u);
    EXPECT_EQ(compared[0].name, (first / "shared" / "label.png").string());
    EXPECT_FALSE(compared[0].Passes(PicDiff::Tolerance{}));
}

TEST_F(PictureComparisonTest, AFileAndAFolderOrAMissingPathAreAnArgumentError) {
    // These are thrown as errors, unlike a picture missing inside a folder, which is reported as a
    // failed entry.
    EXPECT_THROW(PicDiff::ComparePictures(first / "alike.png", second), Engine::ArgumentError);
    EXPECT_THROW(PicDiff::ComparePictures(first, folder.Path() / "none"), Engine::ArgumentError);
}

// The command the picture check runs (through the emulator of a cross build): its exit code is the verdict.
int RunPicdiff(const std::string& arguments) {
    // The emulator and binary macros are string literals joined at compile time. Output is
    // discarded because the exit code alone is tested.
    const std::string command = VANTORA_EMULATOR " '" PICDIFF_BINARY "' " + arguments + " >/dev/null 2>&1";
    // The result is a wait status and has to be unpacked. An abnormal end gives -1, which matches
    // none of the expected codes.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PictureComparisonTest, CommandExitsZeroWhenAlikeOneWhenNotTwoForABadCommandLine) {
    // The closing space separates arguments, so calls can simply be joined with a plus.
    const auto quoted = [](const fs::path& path) { return "'" + path.string() + "' "; };
    EXPECT_EQ(RunPicdiff(quoted(first / "alike.png") + quoted(second / "alike.png")), 0);
    EXPECT_EQ(RunPicdiff(quoted(first / "shared") + quoted(first / "shared")), 0);
    EXPECT_EQ(RunPicdiff(quoted(first / "shared") + quoted(second / "shared")), 1);
    // Missing, torn and differently sized pictures count as a difference, code 1; code 2 is kept
    // for arguments that cannot be compared at all.
    EXPECT_EQ(RunPicdiff(quoted(first) + quoted(second)), 1);
    EXPECT_EQ(RunPicdiff(quoted(first)), 2);
    // A file against a folder: the library's argument error seen from the command line.
    EXPECT_EQ(RunPicdiff(quoted(first / "alike.png") + quoted(second)), 2);
}

}  // namespace
