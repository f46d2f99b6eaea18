#include "tests/ar/ARViewVisit.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PictureColours.h"

#include "engine/content/PngCodec.h"

#include <string>

namespace {

using Sim::RunStatus;

// The picture the AR view's camera button writes in the data folder: the screen's size as the phone
// is held, the room in many colours, and the set in it (the same view without a set gives another
// picture).
class ARViewPictureTest : public ShellTests::ShellFixture {
protected:
    // Plays more lines on the session the last Play left running.
    RunStatus Continue(const std::string& script) {
        Sim::ScenarioRunner runner(*session_, {}, report_);
        return runner.Run(Sim::ScenarioParser::Parse(script));
    }

    Engine::Picture Written() const { return Engine::PngCodec::ReadFile(data_.Path() / "VantoraTV.png"); }

    static void ExpectARoomOfTheScreensSize(const Engine::Picture& picture, int width, int height) {
        EXPECT_EQ(picture.Width(), width);
        EXPECT_EQ(picture.Height(), height);
        EXPECT_GT(Engine::Testing::PictureColours(picture), 1000u) << "a room, not one colour";
    }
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
    ExpectARoomOfTheScreensSize(withSet, 1080, 2340);
    EXPECT_NE(withSet, roomAlone) << "the set is not in the picture";

    ASSERT_EQ(Continue("tap DismissButton\nrotate landscape-left\nwait 1\ntap CameraButton\nexpect visible ShareButton\n"),
              RunStatus::Passed)
        << report_.str();
    ExpectARoomOfTheScreensSize(Written(), 2340, 1080);
}

}  // namespace
