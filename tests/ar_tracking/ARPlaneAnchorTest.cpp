#include "engine/ar/ARPlaneAnchor.h"
#include "engine/ar/ARPlaneManager.h"
#include "tests/ar_tracking/ARTestBed.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace Engine::Testing {
namespace {

class ARPlaneAnchorTest : public testing::Test, public ARTestBed {
protected:
    ARPlaneManager& planes = scene.CreateObject("AR").AddComponent<ARPlaneManager>();
};

TEST_F(ARPlaneAnchorTest, KeepsItsPointOnThePlaneAsTrackingMovesAndTurnsIt) {
    // First found 2 cm too far and turned about 3 degrees; the point lies on that guess.
    tracking.planes = {MakePlane(4, {0, 1, 3.02f}, {0.05f, 0, -1}, {2, 2})};
    ARPlaneAnchor anchor(TrackableId{4}, {0.5f, 1.2f, 3.045f});
    // The wall settles: 2 cm nearer, square to the room.
    tracking.planes = {MakePlane(4, {0.3f, 1, 3}, {0, 0, -1}, {3, 2})};
    const ARPlane* plane = anchor.Follow(planes);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->trackableId, TrackableId{4});
    EXPECT_NEAR(glm::distance(anchor.Point(), glm::vec3(0.5f, 1.2f, 3)), 0, 1e-5f);
}

TEST_F(ARPlaneAnchorTest, PassesToThePlaneThatTookItsOwnIn) {
    tracking.planes = {MakePlane(1, {-1, 0, 1}, {0, 1, 0}, {1, 1}), MakePlane(3, {1, 0.01f, 1}, {0, 1, 0}, {1, 1})};
    ARPlaneAnchor anchor(TrackableId{3}, {1.2f, 0.01f, 1.1f});
    ASSERT_NE(anchor.Follow(planes), nullptr);
    // 1 took 3 in, where 3 lay 6 mm higher than 1 has the surface now.
    tracking.planes = {MakePlane(1, {0, 0.004f, 1}, {0, 1, 0}, {3, 1})};
    tracking.merges = {{TrackableId{3}, TrackableId{1}}};
    const ARPlane* plane = anchor.Follow(planes);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(anchor.Plane(), TrackableId{1});
    EXPECT_NEAR(glm::distance(anchor.Point(), glm::vec3(1.2f, 0.004f, 1.1f)), 0, 1e-5f);
}

TEST_F(ARPlaneAnchorTest, ADroppedPlaneLeavesItHoldingNothingWhereItWas) {
    tracking.planes = {MakePlane(2, {0, 0, 1}, {0, 1, 0}, {1, 1})};
    ARPlaneAnchor anchor(TrackableId{2}, {0.1f, 0, 1});
    tracking.planes.clear();
    EXPECT_EQ(anchor.Follow(planes), nullptr);
    EXPECT_FALSE(anchor.Holds());
    EXPECT_EQ(anchor.Point(), glm::vec3(0.1f, 0, 1));
    // A plane given the same id later is never this one's: ids are not given twice, and it holds nothing.
    tracking.planes = {MakePlane(2, {0, 0.5f, 1}, {0, 1, 0}, {1, 1})};
    EXPECT_EQ(anchor.Follow(planes), nullptr);
    EXPECT_FALSE(ARPlaneAnchor().Holds());
}

}  // namespace
}  // namespace Engine::Testing
