#include "tests/allocation/CountingNew.h"
#include "tests/ar/PlacementWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::PlaneAlignment;

// The AR rig in a room of 20 tracked planes, a Nova 65 in the holder, plane placement in force and
// a finger held on the screen: every frame re-places the set where the screen centre meets the
// floor, and the placement switch, the holder, the hint, the shadow and the guidance all run.
class ARFrameTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    void SetUp() override {
        for (std::uint64_t id = 1; id <= 20; ++id) {
            const float along = static_cast<float>(id);
            Engine::ARPlane plane =
                id <= 10 ? ARTest::MakePlane(id, {along - 5, 0.02f * along, 1 + along}, {0, 1, 0}, {0.8f, 0.8f})
                         : ARTest::MakePlane(id, {along - 15, 1.3f, 5 + along}, {0, 0, -1}, {1.5f, 2.5f});
            plane.alignment = id <= 10 ? PlaneAlignment::HorizontalUp : PlaneAlignment::Vertical;
            tracking.planes.push_back(plane);
        }
        tracking.planes.front() = ARTest::MakePlane(1, {0, 0, 0}, {0, 1, 0}, {5, 6});
        tracking.planes.front().alignment = PlaneAlignment::HorizontalUp;
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
        Placement().SetupForPlanePlacement();
        LookFrom({0, 1.4f, -1}, 0, 40);
        fingers.touches = {Engine::Touch{0, {50, 50}, {0, 0}, Engine::TouchPhase::Stationary}};
    }

    // One frame of the heaviest kind: the set was hidden, so the preview and the placement both
    // raycast, and the set is placed again with every listener of its anchoring.
    void PlaceFrame() {
        Placement().Reset();
        loop.RunFrame();
    }
};

TEST_F(ARFrameTest, PlacingTheSetEveryFrameAllocatesNothing) {
    for (int warmUp = 0; warmUp < 3; ++warmUp) PlaceFrame();
    loop.RunFrame();  // the set's components start once it has shown for a whole frame
    ASSERT_TRUE(Holder().IsVisible());
    ASSERT_NEAR(Placed().Position().y, 0, 1e-5f);

    const std::size_t before = Engine::Testing::AllocationCount();
    for (int frame = 0; frame < 10; ++frame) PlaceFrame();
    EXPECT_EQ(Engine::Testing::AllocationCount() - before, 0u);
}

}  // namespace
