/*
 * Checks the script that SessionRecorder writes from the commands of a live session. Each command
 * comes with the frame counts before and after it ran, and the gap since the previous command
 * becomes a "frames" line.
 */
#include "window/SessionRecorder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Window {
namespace {

using namespace Sim::Commands;

TEST(SessionRecorderTest, EachLineComesAfterTheFramesThatRanBeforeItLive) {
    std::ostringstream out;
    SessionRecorder recorder(out, {"Recorded by a test.", "Replay: vantora run this.scn"});
    recorder.Played({1, Start{"examples"}}, 0, 1);
    // The start ended at frame 1 and the touch came at 240, hence "frames 239". Back ends at 301,
    // where the rotate begins, so no "frames" line stands between them.
    recorder.Played({2, Touch{0, 10, 20}}, 240, 240);
    recorder.Played({3, Lift{0}}, 241, 241);
    recorder.Played({4, Back{}}, 300, 301);  // it runs a frame of its own
    recorder.Played({5, Rotate{Engine::ScreenOrientation::LandscapeLeft}}, 301, 301);
    recorder.Played({6, Snapshot{"end.png"}}, 301, 301);
    EXPECT_TRUE(recorder.Good());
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

TEST(SessionRecorderTest, AStreamThatFailsIsNoted) {
    std::ostringstream out;
    // With badbit set each write fails, which Good must report.
    out.setstate(std::ios::badbit);
    SessionRecorder recorder(out, {});
    recorder.Played({1, Start{}}, 0, 1);
    EXPECT_FALSE(recorder.Good());
}

}  // namespace
}  // namespace Window
