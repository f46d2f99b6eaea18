/*
 * Checks the geometry of a single plane: world points turned into its own two coordinates, and
 * points tested against its polygon and its bounds.
 */
#include "engine/ar/ARPlane.h"
#include "tests/ar_tracking/ARTestBed.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(ARPlaneTest, PointsTakeThePlanesOwnCoordinates) {
    // A floor's axes are the world's: x across, z along.
    const ARPlane floor = MakePlane(1, {1, 0, 2}, {0, 1, 0}, {2, 4});
    // Relative to the centre, x is 1.5 - 1 = 0.5 and z is 1 - 2 = -1; the height of 0.3 drops out.
    const glm::vec2 local = floor.ToPlaneSpace({1.5f, 0.3f, 1.0f});
    EXPECT_NEAR(local.x, 0.5f, 1e-6f);
    EXPECT_NEAR(local.y, -1.0f, 1e-6f);
}

TEST(ARPlaneTest, ThePolygonAndTheBoundsHoldTheirEdges) {
    const ARPlane plane = MakePlane(1, {0, 0, 0}, {0, 1, 0}, {2, 2}, {{-1, -1}, {-1, 1}, {1, 0}});
    EXPECT_TRUE(plane.PolygonContains({0, 0}));
    EXPECT_TRUE(plane.PolygonContains({1, 0}));
    EXPECT_TRUE(plane.PolygonContains({-1, 0.5f}));
    // At x = 0.5 the triangle reaches only y = 0.25, while the bounds go on to 1.
    EXPECT_FALSE(plane.PolygonContains({0.5f, 0.9f}));
    EXPECT_TRUE(plane.BoundsContain({0.5f, 0.9f}));
    EXPECT_TRUE(plane.BoundsContain({1, -1}));
    EXPECT_FALSE(plane.BoundsContain({1.01f, 0}));
}

TEST(ARPlaneTest, ThePolygonContainsNothingBeforeItHasAnArea) {
    ARPlane plane = MakePlane(1, {0, 0, 0}, {0, 1, 0}, {2, 2});
    plane.boundary = {{-1, -1}, {1, 1}};
    EXPECT_FALSE(plane.PolygonContains({0, 0}));
}

}  // namespace
}  // namespace Engine::Testing
