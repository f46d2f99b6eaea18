/*
 * Checks how the plane detector behaves with tracking noise: a wall is found tilted and then
 * settles, separate patches of it merge, and a seed decides the outcome. Look and Sweep feed the
 * detector one camera view per 60 Hz frame, so every duration here is a count of frames. The
 * fixture hooks the detector's merge event and keeps each merge as text, which the merging test
 * compares with the ids left in the plane list.
 */
#include "sim/room/PlaneDetector.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Sim::Testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Both vectors must be unit length, as the dot product is taken for the cosine. The clamp keeps
// rounding just past 1 from making acos return NaN.
double DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(static_cast<double>(glm::dot(a, b)), -1.0, 1.0)));
}

// Planes found as a phone finds them, in the test room (TestRoom: the wall 3 m ahead, facing -z).
class NoisyPlaneDetectorTest : public testing::Test {
protected:
    explicit NoisyPlaneDetectorTest(std::uint64_t seed = 1) {
        detector.Watch(&room);
        detector.SetNoise(TrackingNoise(seed));
        detector.OnMerged.Add([this](const Engine::ARPlane& taken, const Engine::ARPlane& by, const RoomSurface&) {
            merges.push_back(std::to_string(taken.trackableId.value) + " into " + std::to_string(by.trackableId.value));
        });
    }

    void Look(const CameraPlacement& placement, int frames) {
        for (int i = 0; i < frames; ++i) detector.Advance(PortraitView(placement), placement.position, Frame);
    }
    // Starts at step 1, since the caller has already looked from the first placement, and ends
    // exactly on the last.
    void Sweep(const CameraPlacement& from, const CameraPlacement& to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            const CameraPlacement at = CameraPlacement::Between(from, to, static_cast<float>(i) / frames);
            detector.Advance(PortraitView(at), at.position, Frame);
        }
    }

    // Declared before the detector, which keeps watching it by pointer.
    VirtualRoom room = TestRoom();
    PlaneDetector detector;
    std::vector<std::string> merges;
};

TEST_F(NoisyPlaneDetectorTest, AWallIsFoundAFewDegreesOffAndSettlesOnTheSurface) {
    const glm::vec3 wallNormal(0, 0, -1);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Setting the noise has to start the finding over: each seed is expected to give a freshly
        // tilted wall after 60 frames, though the seed before it had settled.
        detector.SetNoise(TrackingNoise(seed));
        Look({}, 60);
        ASSERT_EQ(detector.Planes().size(), 1u);
        // A reference, not a copy, so the checks further down read the plane as the detector has
        // refined it by then.
        const Engine::ARPlane& wall = detector.Planes().front();
        EXPECT_EQ(wall.alignment, Engine::PlaneAlignment::Vertical) << "gravity says it is a wall";
        const double first = DegreesBetween(wall.Normal(), wallNormal);
        EXPECT_GE(first, PlaneDetector::MinTiltDegrees - 0.01);
        EXPECT_LE(first, PlaneDetector::MaxTiltDegrees + 0.01);
        Look({}, 135);  // 2.25 s
        EXPECT_LT(DegreesBetween(wall.Normal(), wallNormal), 0.5);
        // By now the wall has been in view for 60 + 135 + 180 = 375 frames, or 6.25 s.
        Look({}, 180);
        EXPECT_LT(DegreesBetween(wall.Normal(), wallNormal), 0.1);
        EXPECT_NEAR(wall.pose.position.z, 3, 0.001f);
    }
}

TEST_F(NoisyPlaneDetectorTest, PartsOfAWallSeenApartArePlanesOfTheirOwnThatMergeWhenTheyMeet) {
    // 0.8 m from the wall the camera sees a strip some 0.75 m wide: its left end, then its right.
    const CameraPlacement left{{-1.2f, 1.5f, 2.2f}, 0, 0, 0}, right{{1.2f, 1.5f, 2.2f}, 0, 0, 0};
    // The strips reach about 0.375 m to each side of the camera, so they cover x from -1.575 to
    // -0.825 and from 0.825 to 1.575, with some 1.65 m unseen between them.
    Look(left, 60);
    ASSERT_EQ(detector.Planes().size(), 1u);
    // One frame short of the 60 a detection takes; the single frame after it completes the second
    // plane.
    Look(right, 59);
    EXPECT_EQ(detector.Planes().size(), 1u) << "a part apart takes the detection time of its own";
    Look(right, 1);
    ASSERT_EQ(detector.Planes().size(), 2u);
    EXPECT_EQ(detector.Planes()[1].trackableId.value, 2u);
    Look(right, 120);
    EXPECT_EQ(detector.Planes().size(), 2u) << "planes grow only toward what is seen beside them";
    EXPECT_TRUE(merges.empty());

    // Walking back along the wall shows what lies between: the planes grow into each other.
    Sweep(right, left, 240);
    ASSERT_EQ(detector.Planes().size(), 1u);
    EXPECT_EQ(detector.Planes().front().trackableId.value, 1u) << "the older keeps its id";
    EXPECT_EQ(merges, std::vector<std::string>{"2 into 1"});
    EXPECT_EQ(detector.SubsumedBy(Engine::TrackableId{2}).value, 1u);
    // Id 0 means the plane was not merged into another.
    EXPECT_EQ(detector.SubsumedBy(Engine::TrackableId{1}).value, 0u);
    // The camera positions alone are 2.4 m apart, and the strips add about 0.375 m at either end.
    EXPECT_GT(detector.Planes().front().size.x, 2.4f);

    detector.Reset();
    EXPECT_EQ(detector.SubsumedBy(Engine::TrackableId{2}).value, 0u) << "a reset forgets every merge";
}

TEST_F(NoisyPlaneDetectorTest, TheSameSeedFindsTheSamePlanes) {
    Look({}, 90);
    // Copied, because reseeding replaces the planes this one came from.
    const Engine::ARPlane first = detector.Planes().front();
    detector.SetNoise(TrackingNoise(1));
    Look({}, 90);
    EXPECT_EQ(detector.Planes().front().pose, first.pose);
    detector.SetNoise(TrackingNoise(2));
    Look({}, 90);
    EXPECT_NE(detector.Planes().front().pose, first.pose);
}

}  // namespace
}  // namespace Sim::Testing
