#include "tests/ar/ARViewVisit.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PictureColours.h"

#include "ar/TVHolderController.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Transform.h"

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

    // The camera button, and the file it writes.
    static constexpr const char* TakePicture = "tap CameraButton\nwait 0.6\nexpect file \"VantoraTV.png\"\n";
};

TEST_F(ARViewPictureTest, ThePictureHoldsTheRoomAndTheSet) {
    ASSERT_EQ(Play(std::string(ARViewVisit::ToTheARView) + TakePicture + "tap DismissButton\n"), RunStatus::Passed)
        << report_.str();
    const Engine::Picture roomAlone = Written();

    ASSERT_EQ(Continue(std::string("tap-at 540 1400\nframes 1\nexpect visible TVVisuals\n") + TakePicture),
              RunStatus::Passed)
        << report_.str();
    const Engine::Picture withSet = Written();
    ExpectARoomOfTheScreensSize(withSet, 1080, 2340);
    EXPECT_NE(withSet, roomAlone) << "the set is not in the picture";

    ASSERT_EQ(
        Continue("tap DismissButton\nrotate landscape-left\nwait 1\ntap CameraButton\nexpect visible ShareButton\n"),
        RunStatus::Passed)
        << report_.str();
    ExpectARoomOfTheScreensSize(Written(), 2340, 1080);
}

// What the camera button writes is the room and the set as the shopper sees them, without the app's
// guidance: the labels, the size hint's outline and the placement preview are not in it.
TEST_F(ARViewPictureTest, ThePictureLeavesTheGuidanceOut) {
    ASSERT_EQ(Play(std::string(ARViewVisit::ToTheARView) +
                   "tap-at 540 1400\nframes 1\nexpect visible ViewingDistance\n" + TakePicture + "tap DismissButton\n"),
              RunStatus::Passed)
        << report_.str();
    const Engine::Picture withGuidance = Written();

    // The same view without the guidance: what shows and lays it out stops, and it hides.
    Engine::GameObject* holder = ARViewVisit::Named(session_->GetScene(), "TVHolder");
    ASSERT_NE(holder, nullptr);
    for (const auto& component : holder->Components()) {
        if (!dynamic_cast<Engine::Transform*>(component.get()) && !dynamic_cast<TVHolderController*>(component.get())) {
            component->SetEnabled(false);
        }
    }
    for (const char* guidance :
         {"ViewingDistance", "MountingHeight", "WallFit", "UpsellImage", "UpsellText", "PlacementPreview"}) {
        if (Engine::GameObject* object = ARViewVisit::Named(session_->GetScene(), guidance)) object->SetActive(false);
    }
    ASSERT_EQ(Continue(std::string("frames 1\nexpect hidden ViewingDistance\n") + TakePicture), RunStatus::Passed)
        << report_.str();
    EXPECT_EQ(withGuidance, Written()) << "the guidance shows in the picture";
}

}  // namespace
