/*
 * Casts rays from points of a 100 x 100 screen at planes placed by hand, and checks which planes
 * are hit, in what order, where and as what kind. A test sets the planes, and sometimes the camera
 * pose, on the fake tracking, then casts through the raycast manager that the fixture adds to the
 * scene. With a 90-degree view, a point's offset from the centre divided by 50 is the ray's
 * sideways slope, so expected hits can be worked out by hand.
 */
#include "engine/ar/ARRaycastManager.h"
#include "tests/ar_tracking/ARTestBed.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

class ARRaycastManagerTest : public testing::Test, public ARTestBed {
protected:
    // Starts from an empty list on each call and drops the returned bool. Tests about the caller's
    // own list call Raycast directly instead.
    std::vector<ARRaycastHit> Cast(glm::vec2 point, TrackableType types = TrackableType::Planes) {
        std::vector<ARRaycastHit> hits;
        raycast.Raycast(point, hits, types);
        return hits;
    }

    // ARTestBed is a base class, so its devices and scene are built before this initializer uses
    // them.
    ARRaycastManager& raycast = scene.CreateObject("AR").AddComponent<ARRaycastManager>();
};

constexpr glm::vec2 Centre{50, 50};

TEST_F(ARRaycastManagerTest, HitsComeNearestFirstWhateverOrderThePlanesAreIn) {
    // The depths 5, 3 and 4 call for ids 2, 3, 1, which neither the list order, its reverse nor
    // the id order would give.
    tracking.planes = {MakePlane(1, {0, 0, 5}, {0, 0, -1}, {10, 10}), MakePlane(2, {0, 0, 3}, {0, 0, -1}, {10, 10}),
                       MakePlane(3, {0, 0, 4}, {0, 0, -1}, {10, 10})};
    const std::vector<ARRaycastHit> hits = Cast(Centre);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].trackableId.value, 2u);
    EXPECT_EQ(hits[1].trackableId.value, 3u);
    EXPECT_EQ(hits[2].trackableId.value, 1u);
    EXPECT_FLOAT_EQ(hits[0].distance, 3.0f);
    EXPECT_FLOAT_EQ(hits[2].distance, 5.0f);
}

TEST_F(ARRaycastManagerTest, PlanesAsFarAwayKeepTheirOrder) {
    // Both planes are 2 away and the higher id is listed first, so breaking the tie by id would
    // fail. They also face opposite ways, which must not affect the order.
    tracking.planes = {MakePlane(7, {0, 0, 2}, {0, 0, -1}, {4, 4}), MakePlane(4, {0, 0, 2}, {0, 0, 1}, {4, 4})};
    const std::vector<ARRaycastHit> hits = Cast(Centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].trackableId.value, 7u);
    EXPECT_EQ(hits[1].trackableId.value, 4u);
}

TEST_F(ARRaycastManagerTest, TheHitPoseIsWhereTheRayMeetsThePlaneTurnedAsThePlaneIs) {
    tracking.pose = Pose{{1, 2, 0}, glm::quat(1, 0, 0, 0)};
    // Column 75 has slope (75 - 50) / 50 = 0.5. Over a depth of 4 that is 2 to the right, and the
    // camera's own offset (1, 2, 0) makes the hit (3, 2, 4). The distance runs along the ray,
    // about 4.47, and is not the depth of 4.
    tracking.planes = {MakePlane(1, {0, 0, 4}, {0, 0, -1}, {10, 10})};
    // Three quarters across a 90-degree view: half way out toward the right edge's ray.
    const std::vector<ARRaycastHit> hits = Cast({75, 50});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].pose.position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(hits[0].pose.position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(hits[0].pose.position.z, 4.0f, 1e-5f);
    EXPECT_NEAR(hits[0].distance, glm::length(glm::vec3(2, 0, 4)), 1e-5f);
    // MakePlane turns +y onto the normal, so the pose's up is the plane's normal. A turn about
    // that normal would not show here.
    EXPECT_NEAR(glm::dot(hits[0].pose.Up(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
}

TEST_F(ARRaycastManagerTest, TheRayFollowsTheCameraTurn) {
    // Turned right a quarter: the screen's centre looks along +x.
    tracking.pose = Pose{{0, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))};
    // An unturned ray would hit plane 1 and run parallel to plane 2. The turned one does the
    // reverse, so the single id tells which direction was used.
    tracking.planes = {MakePlane(1, {0, 0, 3}, {0, 0, -1}, {10, 10}), MakePlane(2, {3, 0, 0}, {-1, 0, 0}, {10, 10})};
    const std::vector<ARRaycastHit> hits = Cast(Centre);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].trackableId.value, 2u);
}

struct KindCase {
    std::string name;
    glm::vec2 screenPoint;
    TrackableType asked;
    TrackableType expected;  // None: no hit
};

// GoogleTest finds this overload through the argument's namespace and prints the name instead of
// the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class RaycastKindTest : public ARRaycastManagerTest, public testing::WithParamInterface<KindCase> {};

// A 2 x 2 plane at z = 2 whose found part is a triangle over its left side, reaching x = 0.25:
// the centre ray meets the polygon; a ray to x = 0.5 is in the bounds only; one to x = 1.5 is on
// the extension.
TEST_P(RaycastKindTest, ReportsTheNarrowestKindAskedForThatHolds) {
    // Turning +y onto -z is a turn about the x axis, so x in the boundary is also x in the world.
    tracking.planes = {MakePlane(1, {0, 0, 2}, {0, 0, -1}, {2, 2}, {{-1, -1}, {-1, 1}, {0.25f, 0}})};
    const std::vector<ARRaycastHit> hits = Cast(GetParam().screenPoint, GetParam().asked);
    // A plane that holds for none of the kinds asked is left out of the list, not reported with
    // kind None.
    if (GetParam().expected == TrackableType::None) {
        EXPECT_TRUE(hits.empty());
    } else {
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].hitType, GetParam().expected);
    }
}

// x on the plane = (screen x - 50) / 50 * 2.
INSTANTIATE_TEST_SUITE_P(
    Table, RaycastKindTest,
    testing::Values(
        KindCase{"polygon", Centre, TrackableType::Planes, TrackableType::PlaneWithinPolygon},
        KindCase{"bounds", {62.5f, 50}, TrackableType::Planes, TrackableType::PlaneWithinBounds},
        KindCase{"infinity", {87.5f, 50}, TrackableType::Planes, TrackableType::PlaneWithinInfinity},
        KindCase{"polygon point asked as bounds", Centre, TrackableType::PlaneWithinBounds,
                 TrackableType::PlaneWithinBounds},
        KindCase{"polygon point asked as infinity", Centre, TrackableType::PlaneWithinInfinity,
                 TrackableType::PlaneWithinInfinity},
        KindCase{"bounds point asked as polygon", {62.5f, 50}, TrackableType::PlaneWithinPolygon, TrackableType::None},
        KindCase{"outside asked as polygon or bounds",
                 {87.5f, 50},
                 TrackableType::PlaneWithinPolygon | TrackableType::PlaneWithinBounds,
                 TrackableType::None},
        KindCase{"estimated only", Centre, TrackableType::PlaneEstimated, TrackableType::None},
        KindCase{"nothing asked", Centre, TrackableType::None, TrackableType::None}),
    [](const testing::TestParamInfo<KindCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "nothing
        // asked" becomes "nothing_asked". The cast matters because isalnum is undefined for
        // negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ARRaycastManagerTest, MissesPlanesBehindTheCameraOrAlongTheRay) {
    // Plane 1 would be met at -2 along the ray, and plane 2 is a floor parallel to it. Both are 10
    // wide, so size is not what makes them miss.
    tracking.planes = {MakePlane(1, {0, 0, -2}, {0, 0, 1}, {10, 10}), MakePlane(2, {0, -1, 0}, {0, 1, 0}, {10, 10})};
    std::vector<ARRaycastHit> hits{ARRaycastHit{}};
    EXPECT_FALSE(raycast.Raycast(Centre, hits));
    EXPECT_TRUE(hits.empty()) << "the list is cleared first";
}

TEST_F(ARRaycastManagerTest, MeetsAPlaneFromItsBackToo) {
    tracking.planes = {MakePlane(1, {0, 0, 2}, {0, 0, 1}, {4, 4})};
    EXPECT_EQ(Cast(Centre).size(), 1u);
}

TEST_F(ARRaycastManagerTest, ReusesTheCallersListOnceItHasRoom) {
    tracking.planes = {MakePlane(1, {0, 0, 3}, {0, 0, -1}, {10, 10}), MakePlane(2, {0, 0, 5}, {0, 0, -1}, {10, 10})};
    std::vector<ARRaycastHit> hits;
    ASSERT_TRUE(raycast.Raycast(Centre, hits));
    const ARRaycastHit* storage = hits.data();
    const std::size_t capacity = hits.capacity();
    // The point moves from column 50 to 56, at most 0.6 sideways at depth 5 and well inside the
    // half width of 5. Each cast therefore finds two hits, and the room made by the first cast
    // must be enough.
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_TRUE(raycast.Raycast({50.0f + static_cast<float>(frame % 7), 50}, hits));
        ASSERT_EQ(hits.data(), storage);
        ASSERT_EQ(hits.capacity(), capacity);
    }
}

}  // namespace
}  // namespace Engine::Testing
