/*
 * Plays taps, holds, drags and twists on a simulated session and checks the touches a scene sees
 * frame by frame. Each gesture call runs the session's frames itself, while a recorder object in
 * the scene fills the fixture's list of frames. The tests then compare phases, positions and frame
 * numbers with values worked out from a rate of 60 frames a second and a screen of 1080 by 2340
 * pixels.
 */
#include "sim/GesturePlayer.h"

#include "SimFixture.h"

#include <glm/geometric.hpp>

namespace Sim::Testing {
namespace {

using Engine::TouchPhase;

class GesturePlayerTest : public SimFixture {
protected:
    GesturePlayerTest() {
        AddScene("touch", [this](Engine::Scene& scene) {
            scene.CreateObject("Recorder").AddComponent<TouchRecorder>().frames = &frames_;
        });
        // One frame runs before any gesture and its record is dropped, so that frames_ starts with
        // the gesture. The tap test counts on this when it expects exactly three frames.
        MakeSession().Load("touch");
        session_->RunFrame();
        frames_.clear();
    }

    // The frames that had touches, from the first touch-down on.
    std::vector<TouchFrame> Touched() const {
        std::vector<TouchFrame> touched;
        for (const TouchFrame& frame : frames_) {
            if (!frame.touches.empty()) touched.push_back(frame);
        }
        return touched;
    }

    std::vector<TouchFrame> frames_;
};

// `finger` is a position in each frame's touch list, not a fingerId. A frame with too few touches
// makes at() throw, which fails the test.
std::vector<TouchPhase> PhasesOf(const std::vector<TouchFrame>& frames, std::size_t finger) {
    std::vector<TouchPhase> phases;
    for (const TouchFrame& frame : frames) phases.push_back(frame.touches.at(finger).phase);
    return phases;
}

TEST_F(GesturePlayerTest, ATapIsDownOneFrameAndUpTheNext) {
    GesturePlayer(*session_).Tap({300, 400});
    // Tap has already run the down and up frames; this third one shows that the touch is gone
    // afterwards.
    session_->RunFrame();
    ASSERT_EQ(frames_.size(), 3u);
    const std::vector<TouchFrame> touched = Touched();
    ASSERT_EQ(touched.size(), 2u);
    // Touched() drops empty frames, so a gap between down and up would show only in the frame
    // numbers.
    EXPECT_EQ(touched[1].frame, touched[0].frame + 1);
    EXPECT_EQ(PhasesOf(touched, 0), (std::vector{TouchPhase::Began, TouchPhase::Ended}));
    for (const TouchFrame& frame : touched) EXPECT_EQ(frame.touches[0].position, glm::vec2(300, 400));
    EXPECT_TRUE(frames_.back().touches.empty()) << "the finger leaves the list after it ended";
}

TEST_F(GesturePlayerTest, AHoldStaysStillForItsDuration) {
    GesturePlayer(*session_).Hold({50, 60}, 0.5);
    const std::vector<TouchFrame> touched = Touched();
    ASSERT_EQ(touched.size(), 32u);  // down, 30 frames of 1/60 s, up
    EXPECT_EQ(touched.front().touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touched.back().touches[0].phase, TouchPhase::Ended);
    // 32 frames in a row span 31 steps, so the finger was not lost at any point in between.
    EXPECT_EQ(touched.back().frame - touched.front().frame, 31);
    for (std::size_t i = 1; i + 1 < touched.size(); ++i) {
        EXPECT_EQ(touched[i].touches[0].phase, TouchPhase::Stationary) << "frame " << i;
        EXPECT_EQ(touched[i].touches[0].position, glm::vec2(50, 60));
    }
}

TEST_F(GesturePlayerTest, ADragMovesInEqualStepsAndLiftsWhereItEnded) {
    GesturePlayer(*session_).Drag({0, 0}, {120, 240}, 0.1);  // six frames
    const std::vector<TouchFrame> touched = Touched();
    // Down, six moves and up: 0.1 s at 60 frames a second is six frames, each moving 120/6 = 20
    // pixels in x and 240/6 = 40 in y.
    ASSERT_EQ(touched.size(), 8u);
    EXPECT_EQ(PhasesOf(touched, 0),
              (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                           TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
    // Step 0 is the touch-down at the start point, which has no movement to check; step 3, for
    // example, is at (60, 120).
    for (std::size_t i = 0; i <= 6; ++i) {
        const glm::vec2 expected(20.0f * static_cast<float>(i), 40.0f * static_cast<float>(i));
        EXPECT_NEAR(touched[i].touches[0].position.x, expected.x, 1e-3) << "step " << i;
        EXPECT_NEAR(touched[i].touches[0].position.y, expected.y, 1e-3) << "step " << i;
        if (i > 0) {
            EXPECT_NEAR(touched[i].touches[0].deltaPosition.y, 40.0f, 1e-3) << "step " << i;
        }
    }
    // The lift reports the end point again, so it adds no movement of its own.
    EXPECT_EQ(touched.back().touches[0].position, glm::vec2(120, 240));
}

// Even a drag of no time moves: the finger must get from one point to the other.
TEST_F(GesturePlayerTest, ADragOfNoTimeStillMovesOnce) {
    GesturePlayer(*session_).Drag({0, 0}, {10, 0}, 0);
    EXPECT_EQ(PhasesOf(Touched(), 0), (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
}

TEST_F(GesturePlayerTest, ATwistTurnsTwoOppositeFingersCounterClockwiseAroundTheCentre) {
    GesturePlayer(*session_).Twist(90, 0.05);  // three frames
    const std::vector<TouchFrame> touched = Touched();
    ASSERT_EQ(touched.size(), 5u);
    // Half of the 1080 by 2340 portrait screen.
    const glm::vec2 centre(540, 1170);
    const float radius = 270;  // a quarter of the 1080-pixel short side
    for (const TouchFrame& frame : touched) {
        ASSERT_EQ(frame.touches.size(), 2u);
        EXPECT_EQ(frame.touches[0].fingerId, 0);
        EXPECT_EQ(frame.touches[1].fingerId, 1);
        for (const auto& touch : frame.touches) EXPECT_NEAR(glm::distance(touch.position, centre), radius, 1e-2);
        // The distance to the centre alone would allow both fingers on the same spot; a gap of a
        // full diameter puts them opposite each other.
        EXPECT_NEAR(glm::distance(frame.touches[0].position, frame.touches[1].position), 2 * radius, 1e-2);
    }
    EXPECT_EQ(PhasesOf(touched, 1), (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                                 TouchPhase::Moved, TouchPhase::Ended}));
    const glm::vec2 start = touched.front().touches[0].position;
    const glm::vec2 end = touched.back().touches[0].position;
    EXPECT_NEAR(start.x, centre.x + radius, 1e-2);
    EXPECT_NEAR(start.y, centre.y, 1e-2);
    // y is up, so a quarter turn counter-clockwise takes the right-hand finger to the top.
    EXPECT_NEAR(end.x, centre.x, 1e-2);
    EXPECT_NEAR(end.y, centre.y + radius, 1e-2);
}

TEST_F(GesturePlayerTest, ANegativeTwistTurnsClockwise) {
    // With no time given the whole turn still takes place: the first finger goes from (810, 1170)
    // to (540, 900), below the centre.
    GesturePlayer(*session_).Twist(-90, 0);
    const glm::vec2 end = Touched().back().touches[0].position;
    EXPECT_NEAR(end.x, 540, 1e-2);
    EXPECT_NEAR(end.y, 1170 - 270, 1e-2);
}

}  // namespace
}  // namespace Sim::Testing
