/*
 * Feeds true camera poses to the phone tracking frame by frame and compares the pose and status it
 * reports with the truth. Small shaking and slow drift must leave the status normal, while fast
 * turning, plain surfaces close up and dim light must limit it. Tracking carries state from one
 * Advance to the next, so the tests depend on exact frame counts, and the cases that must not
 * affect each other each get a new object. A default TrackingStatus stands for normal tracking
 * throughout.
 */
#include "sim/room/PhoneTracking.h"
#include "tests/sim/room/RoomTesting.h"

#include "engine/core/Math3D.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim::Testing {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr float Lit = 1.0f;  // the light estimate's brightness in a well-lit room
using Engine::TrackingReason;
using Engine::TrackingState;

// The dot product of two unit quaternions is the cosine of half the turn between them, hence the
// doubling. A quaternion and its negative are the same rotation, so the sign is dropped; the min
// keeps rounding from pushing acos out of its domain.
double TurnDegrees(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0 * std::acos(std::min(1.0, std::abs(static_cast<double>(glm::dot(a, b))))));
}

// The test room with the wall plain and the floor of boards.
VirtualRoom PaintedRoom() {
    VirtualRoom room = TestRoom();
    room.materials = {{"paint", Engine::Color::White(), RoomPattern::Plain},
                      {"boards", Engine::Color::White(), RoomPattern::Planks}};
    // Materials are given by index: surface 0, the floor, gets the boards and surface 1, the wall,
    // the paint. This relies on the order in which TestRoom lists its surfaces.
    room.surfaces[0].material = 1;
    room.surfaces[1].material = 0;
    return room;
}

class PhoneTrackingTest : public testing::Test {
protected:
    PhoneTrackingTest() { tracking.SetRoom(&room); }

    void Hold(const CameraPlacement& at, int frames) {
        for (int i = 0; i < frames; ++i) tracking.Advance(at.ToPose(), Frame, Lit);
    }

    VirtualRoom room = PaintedRoom();
    // TheSameSeedShakesTheSame builds its twin with this same seed, so the two must change
    // together.
    PhoneTracking tracking{7};
};

TEST_F(PhoneTrackingTest, AStillPhonesPoseShakesByAMillimetreAndAFewHundredthsOfADegree) {
    const Engine::Pose truth = CameraPlacement{}.ToPose();
    double offsets = 0, turns = 0, mostOffset = 0, mostTurn = 0;
    constexpr int Frames = 600;
    for (int i = 0; i < Frames; ++i) {
        tracking.Advance(truth, Frame, Lit);
        const double offset = glm::distance(tracking.Reported().position, truth.position);
        const double turn = TurnDegrees(tracking.Reported().rotation, truth.rotation);
        offsets += offset;
        turns += turn;
        mostOffset = std::max(mostOffset, offset);
        mostTurn = std::max(mostTurn, turn);
    }
    EXPECT_NEAR(offsets / Frames, 0.001, 0.0004);
    // With each axis off by at most JitterMetres, the farthest point is the corner of a cube, the
    // square root of 3 times as far away.
    EXPECT_LE(mostOffset, PhoneTracking::JitterMetres * std::sqrt(3.0f) + 1e-6);
    EXPECT_NEAR(turns / Frames, 0.05, 0.01);
    EXPECT_LE(mostTurn, PhoneTracking::JitterDegrees + 1e-3);
    EXPECT_EQ(tracking.Status(), Engine::TrackingStatus{});
}

TEST_F(PhoneTrackingTest, ThePoseDriftsByACentimetreAMetreWalkedAndAResetTakesTheDriftAway) {
    // 0.9 m at a walking pace of 0.9 m/s, within one direction of drift.
    for (int i = 1; i <= 60; ++i) tracking.Advance(CameraPlacement{{0.015f * i, 1.4f, 0}}.ToPose(), Frame, Lit);
    const glm::vec3 truth(0.9f, 1.4f, 0);
    // One percent of 0.9 m is 9 mm; the 3 mm either way leaves room for the shaking on top of the
    // drift.
    EXPECT_NEAR(glm::distance(tracking.Reported().position, truth), 0.009, 0.003);
    EXPECT_EQ(tracking.Status(), Engine::TrackingStatus{});
    tracking.Reset();
    tracking.Advance(CameraPlacement{{0.9f, 1.4f, 0}}.ToPose(), Frame, Lit);
    // Only the shaking is left. Without the reset the error would still be the 6 to 12 mm accepted
    // above.
    EXPECT_LT(glm::distance(tracking.Reported().position, truth), 0.003);
}

TEST_F(PhoneTrackingTest, TurningTooFastLimitsTrackingThenLosesItAndItResumesOnceStill) {
    CameraPlacement at;
    at.yaw = 0;
    // 3 degrees a frame is 180 degrees a second.
    auto turn = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            at.yaw += 3;
            tracking.Advance(at.ToPose(), Frame, Lit);
        }
    };
    // Gives the tracking a first pose, so that the next frame's turn has something to be measured
    // against.
    Hold(at, 1);
    turn(1);
    EXPECT_EQ(tracking.Status(), (Engine::TrackingStatus{TrackingState::Limited, TrackingReason::ExcessiveMotion}));
    // Sixty fast frames in all, a full second, still only limit the tracking; two more lose it.
    turn(59);
    EXPECT_EQ(tracking.Status().state, TrackingState::Limited);
    turn(2);
    EXPECT_EQ(tracking.Status(), (Engine::TrackingStatus{TrackingState::Lost, TrackingReason::ExcessiveMotion}));
    const Engine::Pose held = tracking.Reported();
    turn(10);
    EXPECT_EQ(tracking.Reported(), held) << "lost, the pose stays where it was last known";
    // Fourteen still frames are not enough and the fifteenth brings tracking back, a quarter of a
    // second after the turning stops.
    Hold(at, 14);
    EXPECT_EQ(tracking.Status().state, TrackingState::Lost);
    Hold(at, 1);
    EXPECT_EQ(tracking.Status(), Engine::TrackingStatus{});
    // The held pose was 30 degrees behind after the ten turns made while lost, so resuming must
    // jump to the true pose, not continue from the held one.
    EXPECT_LT(TurnDegrees(tracking.Reported().rotation, at.ToPose().rotation), 0.2);

    // Turning at 120 degrees a second is followed.
    for (int i = 0; i < 60; ++i) {
        at.yaw += 2;
        tracking.Advance(at.ToPose(), Frame, Lit);
    }
    EXPECT_EQ(tracking.Status(), Engine::TrackingStatus{});
}

TEST_F(PhoneTrackingTest, APlainSurfaceCloseUpOrTooLittleLightLimitsTracking) {
    struct Case {
        const char* what;
        float brightness;
        CameraPlacement at;
        Engine::TrackingStatus status;
    };
    // The wall stands at z = 3, so z = 2 is 1 m away and z = 2.6 is 0.4 m. The dim cases use the 1
    // m view that passes when lit, so light alone decides them, with the limit between 0.1 and
    // 0.13.
    const Case cases[] = {
        {"the plain wall from 1 m", Lit, {{0, 1.5f, 2}}, {}},
        {"the plain wall from 0.4 m",
         Lit,
         {{0, 1.5f, 2.6f}},
         {TrackingState::Limited, TrackingReason::InsufficientFeatures}},
        {"the floor's boards from 0.4 m", Lit, {{0, 0.4f, 0}, 0, 90}, {}},
        {"nothing within reach", Lit, {{0, 1.5f, 0}, 180, -60}, {}},
        {"a dim room", 0.1f, {{0, 1.5f, 2}}, {TrackingState::Limited, TrackingReason::InsufficientLight}},
        {"a dim room, just light enough", 0.13f, {{0, 1.5f, 2}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case keeps the jump between camera placements from counting as
        // motion, and one frame is enough for the verdict.
        PhoneTracking phone(1);
        phone.SetRoom(&room);
        phone.Advance(c.at.ToPose(), Frame, c.brightness);
        EXPECT_EQ(phone.Status(), c.status);
    }
}

TEST_F(PhoneTrackingTest, TheSameSeedShakesTheSame) {
    // Neither of these is given a room, yet the first must match the fixture's exactly: the
    // shaking follows from the seed.
    PhoneTracking again(7), other(8);
    const Engine::Pose truth = CameraPlacement{}.ToPose();
    tracking.Advance(truth, Frame, Lit);
    again.Advance(truth, Frame, Lit);
    other.Advance(truth, Frame, Lit);
    EXPECT_EQ(tracking.Reported(), again.Reported());
    EXPECT_NE(tracking.Reported(), other.Reported());
}

}  // namespace
}  // namespace Sim::Testing
