/*
 * Feeds a plane detector camera poses one frame at a time and checks when surfaces become planes,
 * how those grow and when they are dropped. The fixture watches a small test room and turns the
 * detector's callbacks into strings, so one comparison covers the order, the surface and the id of
 * what happened. Time in view builds up inside the detector from one look to the next, which makes
 * the order of looks part of each test. The last test needs no room and checks how a normal is
 * sorted into an alignment.
 */
#include "sim/room/PlaneDetector.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Sim::Testing {
namespace {

// One frame at 60 a second, so 60 frames make the one second in view that the tests count on.
constexpr double Frame = 1.0 / 60.0;

class PlaneDetectorTest : public testing::Test {
protected:
    PlaneDetectorTest() {
        detector.Watch(&room);
        // An entry reads like "detected Wall 1", the number being the plane's trackable id.
        detector.OnDetected.Add([this](const Engine::ARPlane& plane, const RoomSurface& surface) {
            events.push_back("detected " + surface.name + " " + std::to_string(plane.trackableId.value));
        });
        detector.OnDropped.Add([this](const Engine::ARPlane& plane, const RoomSurface& surface) {
            events.push_back("dropped " + surface.name + " " + std::to_string(plane.trackableId.value));
        });
    }

    void Look(const CameraPlacement& placement, int frames) {
        // The pose is held for the whole call, and the detector keeps its counts between calls:
        // looks of 59 and 1 frames add up to 60.
        for (int i = 0; i < frames; ++i) detector.Advance(PortraitView(placement), placement.position, Frame);
    }

    const Engine::ARPlane& Only() {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. There must
        // be a plane to return by the time this is called.
        EXPECT_EQ(detector.Planes().size(), 1u);
        return detector.Planes().front();
    }

    // Declared before the detector that watches it, so the room is built first and destroyed last.
    VirtualRoom room = TestRoom();
    PlaneDetector detector;
    std::vector<std::string> events;
    // From the start pose the wall is in view; the floor starts beyond the 4 m floor's edge.
    const CameraPlacement atWall{};
    const CameraPlacement awayFromEverything{{0, 1.4f, 0}, 180, 0, 0};
    const CameraPlacement atFloor{{0, 1.4f, 0}, 0, 60, 0};
};

TEST_F(PlaneDetectorTest, FindsASurfaceInItsSixtiethFrameInView) {
    // One frame short of the limit, then the frame that reaches it, so a detector that is off by
    // one either way fails.
    Look(atWall, 59);
    EXPECT_TRUE(detector.Planes().empty());
    Look(atWall, 1);
    const Engine::ARPlane& wall = Only();
    EXPECT_EQ(wall.alignment, Engine::PlaneAlignment::Vertical);
    EXPECT_EQ(events, std::vector<std::string>{"detected Wall 1"});
}

TEST_F(PlaneDetectorTest, TimeInViewAddsUpAcrossLooks) {
    Look(atWall, 30);
    // Two seconds out of view neither add to the count nor clear it: 30 + 29 is 59, and one more
    // frame finds the wall.
    Look(awayFromEverything, 120);
    Look(atWall, 29);
    EXPECT_TRUE(detector.Planes().empty());
    Look(atWall, 1);
    EXPECT_EQ(Only().alignment, Engine::PlaneAlignment::Vertical);
}

TEST_F(PlaneDetectorTest, FloorsAreHorizontalFacingUp) {
    Look(atFloor, 60);
    ASSERT_EQ(detector.Planes().size(), 1u) << "the wall is out of view looking down";
    EXPECT_EQ(Only().alignment, Engine::PlaneAlignment::HorizontalUp);
    EXPECT_NEAR(glm::dot(Only().Normal(), glm::vec3(0, 1, 0)), 1.0f, 1e-6f);
}

TEST_F(PlaneDetectorTest, ASurfaceSeenFromBehindOrNotTrackedIsNeverFound) {
    // Looking up at the wall's back, the floor out of view below.
    const CameraPlacement behindWall{{0, 1.5f, 5}, 180, -40, 0};
    // Five times the frames a surface needs, so facing away is what keeps the wall from being
    // found.
    Look(behindWall, 300);
    EXPECT_TRUE(detector.Planes().empty());
    // The untracked poster is in view from in front of it the whole time.
    Look({{-1.5f, 1.5f, 1}, 0, 0, 0}, 60);
    ASSERT_EQ(detector.Planes().size(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"detected Wall 1"});
}

TEST_F(PlaneDetectorTest, APlaneStartsAsThePartSeenAndGrowsToTheWholeSurface) {
    Look(atWall, 60);
    // Half the screen's width of view at 3 m, and all of the 3 m height.
    const float seenWidth = 2.0f * 3.0f * std::tan(glm::radians(32.0f)) * (1080.0f / 2340.0f);
    // With tan 32 degrees near 0.625, the view at 3 m is about 3.75 m high and 1.73 m wide. It
    // covers the 3 m height but not the 4 m width.
    EXPECT_NEAR(Only().size.x, seenWidth, 1e-3f);
    EXPECT_NEAR(Only().size.y, 3.0f, 1e-4f);
    EXPECT_NEAR(Only().pose.position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Only().pose.position.y, 1.5f, 1e-4f);

    Look(awayFromEverything, 60);  // grows out of view as well: 0.5 m a second on each side
    EXPECT_NEAR(Only().size.x, seenWidth + 1.0f, 1e-3f);
    // About 1.27 m of width is still lacking after the first second. Four more seconds could add 4
    // m, so this checks that growth stops at the surface's edge.
    Look(awayFromEverything, 240);
    EXPECT_NEAR(Only().size.x, 4.0f, 1e-5f);
    EXPECT_NEAR(Only().size.y, 3.0f, 1e-5f);
    // Corners are relative to the plane's centre and compared by index, so their order and the
    // starting corner count as well.
    const std::vector<glm::vec2> corners{{-2, -1.5f}, {-2, 1.5f}, {2, 1.5f}, {2, -1.5f}};
    ASSERT_EQ(Only().boundary.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(Only().boundary[i].x, corners[i].x, 1e-5f);
        EXPECT_NEAR(Only().boundary[i].y, corners[i].y, 1e-5f);
    }
}

TEST_F(PlaneDetectorTest, AnOffCentreStartGrowsUntilItMeetsTheSurfacesEdge) {
    // Looking at the wall's left end from in front of it.
    Look({{-1.6f, 1.5f, 1.5f}, 0, 0, 0}, 60);
    const float left = Only().pose.position.x - Only().size.x * 0.5f;
    EXPECT_NEAR(left, -2.0f, 1e-4f) << "the wall's end is in view";
    // Ten seconds allow 5 m of growth on a side, more than the whole wall. The left edge is
    // already at -2, so the plane grows to the right and its centre moves to 0.
    Look(awayFromEverything, 60 * 10);
    EXPECT_NEAR(Only().pose.position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(Only().size.x, 4.0f, 1e-4f);
}

TEST_F(PlaneDetectorTest, LookingAroundWidensThePlaneAtOnce) {
    Look(atWall, 60);
    const float before = Only().size.x;
    // Without growth over time, widening can come only from what this one frame shows. Turned 20
    // degrees, the view covers roughly 0.2 to 2 m of the wall, so the gain needs the new part
    // joined to the old one.
    room.growthSpeed = 0;
    Look({{0, 1.4f, 0}, 20, 0, 0}, 1);
    EXPECT_GT(Only().size.x, before + 0.5f);
}

TEST_F(PlaneDetectorTest, AResetDropsEveryPlaneAndForgetsWhatWasSeen) {
    Look(atWall, 60);
    Look(atFloor, 60);
    ASSERT_EQ(detector.Planes().size(), 2u);
    Look(atWall, 30);
    detector.Reset();
    EXPECT_TRUE(detector.Planes().empty());
    Look(atWall, 59);
    EXPECT_TRUE(detector.Planes().empty()) << "the 30 frames before the reset no longer count";
    Look(atWall, 1);
    // Planes are dropped in the order they were found, and ids are not used again: the wall comes
    // back as 3, not 1.
    EXPECT_EQ(events, (std::vector<std::string>{"detected Wall 1", "detected Floor 2", "dropped Wall 1",
                                                "dropped Floor 2", "detected Wall 3"}));
}

TEST_F(PlaneDetectorTest, AnotherRoomDropsThePlanesOfTheLast) {
    Look(atWall, 60);
    const VirtualRoom empty;
    detector.Watch(&empty);
    // Twice the time the wall needed, so nothing seen in the first room carries over into this
    // one.
    Look(atWall, 120);
    EXPECT_TRUE(detector.Planes().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"detected Wall 1", "dropped Wall 1"}));
}

TEST(PlaneAlignmentTest, NormalsWithinTwoDegreesCountAsLevelOrUpright) {
    // Gives a unit normal leaning the given angle from straight up: 0 is up, 90 sideways and 180
    // down. Thus 88.5 and 91.5 are both 1.5 degrees from upright, and 179 is 1 degree from facing
    // down.
    auto tilted = [](float degrees) {
        return glm::vec3(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0);
    };
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(0)), Engine::PlaneAlignment::HorizontalUp);
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(1.9f)), Engine::PlaneAlignment::HorizontalUp);
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(30)), Engine::PlaneAlignment::NotAxisAligned);
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(88.5f)), Engine::PlaneAlignment::Vertical);
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(91.5f)), Engine::PlaneAlignment::Vertical);
    EXPECT_EQ(PlaneDetector::AlignmentOf(tilted(179)), Engine::PlaneAlignment::HorizontalDown);
}

}  // namespace
}  // namespace Sim::Testing
