/*
 * Plays finger presses and lifts into SimTouches and checks the touch list that each frame then
 * reports. Press and Release take effect on the list only at the next ReadInput, so the tests
 * alternate those calls with NextFrame, which reads one frame and returns the list as Seen values.
 * Began and Ended each last one frame, and a finger leaves the list on the frame after Ended. The
 * same finger id can then start a new touch.
 */
#include "sim/SimTouches.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace Sim {
namespace {

using Engine::Touch;
using Engine::TouchPhase;

// What one frame reported, without the noise of the whole struct.
struct Seen {
    int fingerId;
    glm::vec2 position;
    glm::vec2 delta;
    TouchPhase phase;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
    *out << "finger " << s.fingerId << " at (" << s.position.x << ", " << s.position.y << ") delta (" << s.delta.x
         << ", " << s.delta.y << ") phase " << static_cast<int>(s.phase);
}

class SimTouchesTest : public testing::Test {
protected:
    // ReadInput comes first because it is what moves the list on by one frame; calling this twice
    // in a row therefore shows two different frames.
    std::vector<Seen> NextFrame() {
        touches_.ReadInput();
        std::vector<Seen> seen;
        for (const Touch& t : touches_.Touches()) seen.push_back({t.fingerId, t.position, t.deltaPosition, t.phase});
        return seen;
    }

    SimTouches touches_;
};

TEST_F(SimTouchesTest, AFingerGoesThroughEveryPhase) {
    touches_.Press(0, {10, 20});
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {10, 20}, {0, 0}, TouchPhase::Began}}));
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {10, 20}, {0, 0}, TouchPhase::Stationary}}));
    // Press on a finger that is already down moves it. The delta is taken from the last reported
    // position: 15 - 10 = 5 and 18 - 20 = -2.
    touches_.Press(0, {15, 18});
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {15, 18}, {5, -2}, TouchPhase::Moved}}));
    touches_.Release(0);
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {15, 18}, {0, 0}, TouchPhase::Ended}}));
    EXPECT_EQ(NextFrame(), std::vector<Seen>{});
    EXPECT_FALSE(touches_.IsDown(0));
}

TEST_F(SimTouchesTest, TheListKeepsTheOrderFingersWentDown) {
    touches_.Press(7, {1, 1});
    NextFrame();
    touches_.Press(3, {2, 2});
    EXPECT_EQ(NextFrame(),
              (std::vector<Seen>{{7, {1, 1}, {0, 0}, TouchPhase::Stationary}, {3, {2, 2}, {0, 0}, TouchPhase::Began}}));
    touches_.Release(7);
    touches_.Press(3, {4, 2});
    EXPECT_EQ(NextFrame(),
              (std::vector<Seen>{{7, {1, 1}, {0, 0}, TouchPhase::Ended}, {3, {4, 2}, {2, 0}, TouchPhase::Moved}}));
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{3, {4, 2}, {0, 0}, TouchPhase::Stationary}}));
}

// Down and up between two frames still shows the touch-down first.
TEST_F(SimTouchesTest, PressAndReleaseBeforeAFrameBeginsThenEnds) {
    touches_.Press(0, {5, 5});
    touches_.Release(0);
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {5, 5}, {0, 0}, TouchPhase::Began}}));
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {5, 5}, {0, 0}, TouchPhase::Ended}}));
    EXPECT_EQ(NextFrame(), std::vector<Seen>{});
}

TEST_F(SimTouchesTest, TheListHoldsStillBetweenFrames) {
    touches_.Press(0, {5, 5});
    NextFrame();
    // The move to (9, 9) waits for the next ReadInput, so the list still gives the position of the
    // frame already read.
    touches_.Press(0, {9, 9});
    ASSERT_EQ(touches_.Touches().size(), 1u);
    EXPECT_EQ(touches_.Touches()[0].position, glm::vec2(5, 5));
}

TEST_F(SimTouchesTest, RefusesToLiftAFingerThatIsNotDownOrToPressOneThatIsLifting) {
    EXPECT_THROW(touches_.Release(0), Engine::InvalidOperationError);
    touches_.Press(0, {1, 1});
    NextFrame();
    touches_.Release(0);
    EXPECT_THROW(touches_.Release(0), Engine::InvalidOperationError);
    EXPECT_THROW(touches_.Press(0, {2, 2}), Engine::InvalidOperationError);
    // This frame reports Ended and frees finger 0. Without it the Press below would throw like the
    // one above.
    NextFrame();
    touches_.Press(0, {2, 2});  // a new touch once the old one has ended
    EXPECT_EQ(NextFrame(), (std::vector<Seen>{{0, {2, 2}, {0, 0}, TouchPhase::Began}}));
}

}  // namespace
}  // namespace Sim
