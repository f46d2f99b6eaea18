#include "tests/ar/ARViewVisit.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PictureColours.h"

#include "engine/content/PngCodec.h"

#include <string>

namespace {

using Sim::RunStatus;

// The picture the AR view's camera button writes in the data folder: the capture texture's size,
// the room in many colours, and the set in it (the same view without a set gives another picture).
class ARViewPictureTest : public ShellTests::ShellFixture {
protected:
    // Plays more lines on the session the last Play left running.
    RunStatus Continue(const std::string& script) {
        Sim::ScenarioRunner runner(*session_, {}, report_);
        return runner.Run(Sim::ScenarioParser::Parse(script));
    }

    Engine::Picture Written() const { return Engine::PngCodec::ReadFile(data_.Path() / "VantoraTV.png"); }
};

TEST_F(ARViewPictureTest, ThePictureHoldsTheRoomAndTheSet) {
    ASSERT_EQ(Play(std::string(ARViewVisit::ToTheARView) + R"(tap CameraButton
wait 0.6
expect file "VantoraTV.png"
tap DismissButton
)"),
              RunStatus::Passed)
        << report_.str();
    const Engine::Picture roomAlone = Written();

    ASSERT_EQ(Continue("tap-at 540 1400\nframes 1\nexpect visible TVVisuals\ntap CameraButton\nwait 0.6\n"
                       "expect file \"VantoraTV.png\"\n"),
              RunStatus::Passed)
        << report_.str();
    const Engine::Picture withSet = Written();
    EXPECT_EQ(withSet.Width(), 540);
    EXPECT_EQ(withSet.Height(), 1170);
    EXPECT_GT(Engine::Testing::PictureColours(withSet), 1000u) << "a room, not one colour";
    EXPECT_NE(withSet, roomAlone) << "the set is not in the picture";
}

}  // namespace
