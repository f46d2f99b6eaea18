/*
 * Tests manual placement, in which the set hangs in front of the camera until a tap or PlaceTV
 * fixes it and another tap picks it up. Each test poses the camera, runs frames with or without a
 * touch, then reads the set's pose, the tap message and the number of placements.
 */
#include "tests/ar/PlacementWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

class PlaceManuallyTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    // The frame comes first so that the rig's components have started before they are set up. The
    // counter is added before manual placement begins, so no placement is missed.
    void SetUp() override {
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
        Manual().OnPlaced.Add([this] { ++placed_; });
        Placement().SetupForManualPlacement();
    }

    // Where the set floats for a camera at `position` turned by `rotation`.
    static glm::vec3 Ahead(glm::vec3 position, glm::quat rotation) { return position + rotation * glm::vec3(0, 0, 2); }

    // Starts at 0 in each test, as gtest builds a new fixture for every one.
    int placed_ = 0;
};

TEST_F(PlaceManuallyTest, TheSetFloatsTwoMetresAheadAndFollowsTheCamera) {
    for (const auto& [position, yaw, pitch] :
         {std::tuple{glm::vec3(0, 1.4f, 0), 0.0f, 0.0f}, {glm::vec3(1, 1.2f, -0.5f), 70.0f, 20.0f}}) {
        LookFrom(position, yaw, pitch);
        NoTouch();
        // For the first pose this expects (0, 1.4, 2).
        EXPECT_NEAR(glm::distance(Placed().Position(), Ahead(position, tracking.pose.rotation)), 0, 1e-5f);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), tracking.pose.rotation)), 1, 1e-6f) << "pitch included";
    }
    EXPECT_TRUE(Holder().IsVisible());
    EXPECT_TRUE(Manual().ShowTapMessage());
}

TEST_F(PlaceManuallyTest, ATapFixesTheSetAndTheNextPicksItUp) {
    NoTouch();
    Tap({70, 30});
    EXPECT_EQ(placed_, 1);
    EXPECT_FALSE(Manual().ShowTapMessage());
    const glm::vec3 fixed = Placed().Position();

    LookFrom({1, 1.4f, 1}, 40, 0);
    NoTouch(2);
    // Compared exactly: a fixed set's position must not change at all.
    EXPECT_EQ(Placed().Position(), fixed) << "fixed in the room";

    Tap();
    EXPECT_EQ(placed_, 1) << "picking up is not placing";
    EXPECT_NEAR(glm::distance(Placed().Position(), Ahead({1, 1.4f, 1}, tracking.pose.rotation)), 0, 1e-5f);
}

// A tap on a control neither fixes nor picks up the set; the tap-to-place button does through PlaceTV.
TEST_F(PlaceManuallyTest, TapsOnTheUIAreTheUIs) {
    Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
    canvas.AddComponent<Engine::UI::Canvas>().SetReferenceShortSide(100);
    // The box spans 40 by 20 from the corner, so the tap at (20, 10) lands in its middle.
    Engine::UI::Testing::UiWorld::MakeBox(canvas, "PlaceTvButton", {0, 0, 40, 20}).AddComponent<Engine::UI::Image>();

    Tap({20, 10});
    EXPECT_TRUE(Manual().ShowTapMessage());
    Placement().PlaceTV();
    EXPECT_FALSE(Manual().ShowTapMessage());
    // One placement in all: PlaceTV reports it as a tap would, and the tap on the button added
    // none.
    EXPECT_EQ(placed_, 1);
}

TEST_F(PlaceManuallyTest, BeingEnabledAgainFollowsTheCamera) {
    // Fixes the set first; otherwise the message would be showing anyway and the check would prove
    // nothing.
    Tap();
    Placement().SetupForPlanePlacement();
    Placement().SetupForManualPlacement();
    EXPECT_TRUE(Manual().ShowTapMessage());
    EXPECT_TRUE(Holder().IsVisible());
}

}  // namespace
