/*
 * Runs the simulated AR tracking through a frame loop and checks when its state changes and what
 * it announces. The fixture adds the tracking to the loop, gives it the test room and writes its
 * events into one log, so tests can compare both which events came and in what order. Camera moves
 * and screen turns wait for the next frame, while resets, room changes and the depth switch act at
 * once. Planes, frame events, depth and light depend on the session running, and planes also on
 * detection being switched on.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "sim/SimARTracking.h"
#include "sim/SimScreen.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sim::Testing {
namespace {

class SimARTrackingTest : public testing::Test {
protected:
    SimARTrackingTest() {
        loop.AddSystem(tracking);
        tracking.SetRoom(TestRoom());
        tracking.OnFrameUpdated.Add([this] { log.push_back("frame"); });
        tracking.OnSessionReset.Add([this] { log.push_back("reset"); });
        tracking.Detector().OnDropped.Add(
            [this](const Engine::ARPlane&, const RoomSurface& surface) { log.push_back("dropped " + surface.name); });
    }

    // The order of these members matters: the tracking is built on the screen and the loop on the
    // scene, so each must come after what it uses.
    SimScreen screen;
    SimARTracking tracking{screen};
    Engine::Scene scene{"tracking"};
    Engine::FrameLoop loop{scene};
    std::vector<std::string> log;
};

TEST_F(SimARTrackingTest, DetectsOnlyWhileTheSessionRunsAndDetectionIsOn) {
    loop.RunFrames(120);
    tracking.SetSessionRunning(true);
    loop.RunFrames(120);
    EXPECT_TRUE(tracking.Planes().empty()) << "detection is off";
    tracking.SetPlaneDetection(true);
    // Detection takes 1 s, which is 60 frames here, so 59 are just too few. The 240 frames run
    // before detection was on must not count towards it.
    loop.RunFrames(59);
    EXPECT_TRUE(tracking.Planes().empty());
    loop.RunFrames(1);
    // The wall is the one plane to find. The lowest ray, 32° down from 1.4 m, would meet the floor
    // about 2.24 m ahead, beyond its edge at 2 m, and the poster is not tracked.
    EXPECT_EQ(tracking.Planes().size(), 1u);
}

TEST_F(SimARTrackingTest, RaisesTheFrameUpdateOnlyWhileTheSessionRuns) {
    loop.RunFrames(2);
    tracking.SetSessionRunning(true);
    loop.RunFrames(3);
    tracking.SetSessionRunning(false);
    loop.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "frame"}));
}

TEST_F(SimARTrackingTest, TheCameraMovesWhenTheNextFrameBegins) {
    const Engine::Pose start = tracking.CameraPose();
    EXPECT_EQ(start.position, glm::vec3(0, 1.4f, 0));
    EXPECT_NEAR(glm::dot(start.Forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-6f);
    tracking.PlaceCamera({{1, 1.5f, -1}, 90, 0, 0});
    // Placing the camera leaves the current pose alone, so code that reads it twice within a frame
    // gets the same answer.
    EXPECT_EQ(tracking.CameraPose(), start);
    loop.RunFrame();
    EXPECT_EQ(tracking.CameraPose().position, glm::vec3(1, 1.5f, -1));
    EXPECT_NEAR(glm::dot(tracking.CameraPose().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-6f);
}

TEST_F(SimARTrackingTest, APictureTakesTheScreensShapeWhenTheNextFrameBegins) {
    EXPECT_FLOAT_EQ(tracking.FrameFieldOfView(), 64.0f);
    screen.SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(tracking.FrameFieldOfView(), 64.0f);
    loop.RunFrame();
    EXPECT_NEAR(tracking.FrameFieldOfView(), 32.175f, 0.01f);
}

TEST_F(SimARTrackingTest, AResetIsAnnouncedAndThenDropsThePlanes) {
    tracking.SetSessionRunning(true);
    tracking.SetPlaneDetection(true);
    loop.RunFrames(60);
    log.clear();
    tracking.ResetSession();
    EXPECT_TRUE(tracking.Planes().empty());
    // Comparing the whole log fixes the order: listeners hear of the reset before the planes are
    // dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"reset", "dropped Wall"}));
}

TEST_F(SimARTrackingTest, ANewRoomDropsThePlanesOfTheLast) {
    tracking.SetSessionRunning(true);
    tracking.SetPlaneDetection(true);
    loop.RunFrames(60);
    log.clear();
    const std::uint64_t changes = tracking.RoomChanges();
    tracking.SetRoom(VirtualRoom{});
    EXPECT_EQ(tracking.RoomChanges(), changes + 1);
    EXPECT_TRUE(tracking.Planes().empty());
    // No "reset" here: a new room drops its planes without being a session reset.
    EXPECT_EQ(log, std::vector<std::string>{"dropped Wall"});
}

TEST_F(SimARTrackingTest, GivesDepthAndLightOnlyWhileTheSessionRuns) {
    loop.RunFrame();
    EXPECT_EQ(tracking.Depth(), nullptr);
    EXPECT_FALSE(tracking.LightEstimate());
    tracking.SetSessionRunning(true);
    loop.RunFrame();
    ASSERT_NE(tracking.Depth(), nullptr);
    EXPECT_TRUE(tracking.LightEstimate());
    tracking.SetDepthMeasured(false);
    // The switch acts at once, with no frame run in between.
    EXPECT_EQ(tracking.Depth(), nullptr) << "a phone without a depth sensor";
    EXPECT_TRUE(tracking.LightEstimate()) << "still estimates the light";
}

TEST_F(SimARTrackingTest, DepthIsOfTheFramesPose) {
    tracking.SetSessionRunning(true);
    loop.RunFrame();
    // Asks for the image anew at each call, as a frame may replace it. The session must be
    // running, or there is no image to read.
    const auto middle = [this] {
        const Engine::DepthImage& image = *tracking.Depth();
        return image.At(image.Width() / 2, image.Height() / 2).metres;
    };
    EXPECT_NEAR(middle(), 3.0f, 0.01f) << "the wall ahead";
    tracking.PlaceCamera({{0, 1.4f, 1}, 0, 0, 0});
    EXPECT_NEAR(middle(), 3.0f, 0.01f) << "until the next frame begins";
    loop.RunFrame();
    // The wall stands at z = 3, so moving the camera to z = 1 leaves 2 m.
    EXPECT_NEAR(middle(), 2.0f, 0.01f);
}

struct FieldOfViewCase {
    int width;
    int height;
    float degrees;
};

class FieldOfViewTest : public testing::TestWithParam<FieldOfViewCase> {};

// The 4:3 picture has 64 degrees along its long side; the screen crops it to its own shape.
TEST_P(FieldOfViewTest, IsThePictureCroppedToTheScreen) {
    const SimScreen screen;
    const SimARTracking tracking(screen);
    EXPECT_NEAR(tracking.FieldOfView(GetParam().width, GetParam().height), GetParam().degrees, 0.01f);
}

// For 2340 x 1080 the width keeps the 64°, and the height gets 2 x atan(tan 32° x 1080 / 2340), or
// 32.175°. The square screen shows the full short side of the picture, three quarters of the long
// one: 2 x atan(0.75 x tan 32°) is 50.22°.
INSTANTIATE_TEST_SUITE_P(Table, FieldOfViewTest,
                         testing::Values(FieldOfViewCase{1080, 2340, 64.0f},    // portrait: the long side fills
                                         FieldOfViewCase{2340, 1080, 32.175f},  // landscape: the width fills
                                         FieldOfViewCase{750, 1000, 64.0f},     // exactly the picture's shape
                                         FieldOfViewCase{1000, 750, 50.22f}, FieldOfViewCase{1000, 1000, 50.22f}));

}  // namespace
}  // namespace Sim::Testing
