/*
 * Checks the script text that SessionRecorder writes to a stream while a session is played live.
 * Played() gets each command with the session's frame counts before and after it ran, and the
 * recorder writes the frames that passed since the last command as a line ahead of the new one.
 * The first line the stream refuses is kept as the failure, with its number and a reason.
 */
#include "window/SessionRecorder.h"

#include "tests/window/FillingDisk.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Window {
namespace {

using namespace Sim::Commands;

TEST(SessionRecorderTest, EachLineComesAfterTheFramesThatRanBeforeItLive) {
    std::ostringstream out;
    SessionRecorder recorder(out, {"Recorded by a test.", "Replay: vantora run this.scn"});
    recorder.Played({1, Start{"examples"}}, 0, 1);
    // The start ran one frame itself, so 240 - 1 = 239 frames are written before the touch.
    recorder.Played({2, Touch{0, 10, 20}}, 240, 240);
    recorder.Played({3, Lift{0}}, 241, 241);
    recorder.Played({4, Back{}}, 300, 301);  // it runs a frame of its own
    // Back left the count at 301, so no frame has passed and no frames line is written.
    recorder.Played({5, Rotate{Engine::ScreenOrientation::LandscapeLeft}}, 301, 301);
    recorder.Played({6, Snapshot{"end.png"}}, 301, 301);
    EXPECT_FALSE(recorder.Failed());
    EXPECT_EQ(out.str(),
              "# Recorded by a test.\n"
              "# Replay: vantora run this.scn\n"
              "start examples\n"
              "frames 239\n"
              "touch 0 10 20\n"
              "frames 1\n"
              "lift 0\n"
              "frames 59\n"
              "back\n"
              "rotate landscape-left\n"
              "snapshot end.png\n");
}

// The replay line is pasted into a shell as it stands.
TEST(SessionRecorderTest, TheHeaderSaysHowToReplayTheRecording) {
    // The folder is dropped from the name, and an empty screen leaves out the option. A name with
    // a space or a quote is put in single quotes; a quote inside has to close them, stand escaped,
    // and open them again.
    const struct {
        std::string file;
        std::string screen;
        std::string replay;
    } cases[] = {
        {"out/session.scn", "", "Replay: vantora run session.scn"},
        {"my dir/my session.scn", "720x1560", "Replay: vantora run 'my session.scn' --screen 720x1560"},
        {"Bob's.scn", "", "Replay: vantora run 'Bob'\\''s.scn'"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> header = SessionRecorder::Header(c.file, c.screen);
        ASSERT_EQ(header.size(), 2u);
        EXPECT_EQ(header[1], c.replay) << c.file;
    }
}

TEST(SessionRecorderTest, AStreamThatFailsIsNoted) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    SessionRecorder recorder(out, {});
    recorder.Played({1, Start{}}, 0, 1);
    ASSERT_TRUE(recorder.Failed());
    EXPECT_EQ(recorder.Failed()->line, 1);
    EXPECT_EQ(recorder.Failed()->reason, "the stream refused the line");
}

// The disk fills up in the third line: that line is named, with the system's reason, and the
// lines before it are kept.
TEST(SessionRecorderTest, AFullDiskIsNamedAtTheFirstLineItRefused) {
    const std::string head = "# a test\nstart examples\n";
    // Room for two whole lines and three bytes of the third, the "frames 239" due before the
    // touch.
    Testing::FillingDisk disk(head.size() + 3);
    std::ostream out(&disk);
    SessionRecorder recorder(out, {"a test"});
    recorder.Played({1, Start{"examples"}}, 0, 1);
    recorder.Played({2, Touch{0, 10, 20}}, 240, 240);
    recorder.Played({3, Lift{0}}, 240, 240);
    ASSERT_TRUE(recorder.Failed());
    // The lift after the failure must not replace it. The 3 counts lines of the recording with its
    // header; the touch that met the full disk is command 2.
    EXPECT_EQ(recorder.Failed()->line, 3);
    EXPECT_EQ(recorder.Failed()->reason, "No space left on device");
    EXPECT_EQ(disk.Text(), head + "fra");
}

}  // namespace
}  // namespace Window
