/*
 * Switches the AR rig between manual and plane placement and checks which mode is enabled, whether
 * planes are tracked, whether the set shows and what the page is told. The fixture's listeners
 * turn each message into a letter, so a string such as "HFHF" gives both the messages and their
 * order. Told runs the frames that make the switch send them.
 */
#include "tests/ar/PlacementWorld.h"

#include "ar/UpsellController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the placement switch told the page, frame by frame: "S" show, "H" hide, "F" found.
class ARPlacementTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    void SetUp() override {
        Placement().OnShowTapToPlaceMessage.Add([this] { told_ += 'S'; });
        Placement().OnHideTapToPlaceMessage.Add([this] { told_ += 'H'; });
        Placement().OnFoundPlaneMessage.Add([this] { told_ += 'F'; });
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
    }

    // Clears earlier letters first, so the result covers only the frames run here.
    std::string Told(int frames) {
        told_.clear();
        loop.RunFrames(frames);
        return told_;
    }

    std::string told_;
};

TEST_F(ARPlacementTest, ManualPlacementIsInForceUntilThePageChooses) {
    EXPECT_EQ(Told(2), "SS");
    EXPECT_FALSE(Manual().Enabled());
    EXPECT_FALSE(OnPlane().Enabled());
}

TEST_F(ARPlacementTest, EachSwitchLeavesExactlyOneModeEnabled) {
    Placement().SetupForPlanePlacement();
    EXPECT_TRUE(OnPlane().Enabled());
    EXPECT_FALSE(Manual().Enabled());
    EXPECT_TRUE(tracking.detecting);

    Placement().SetupForManualPlacement();
    EXPECT_TRUE(Manual().Enabled());
    EXPECT_FALSE(OnPlane().Enabled());
    EXPECT_FALSE(tracking.detecting) << "plane detection runs only with plane placement";
    EXPECT_TRUE(Holder().InManualMode());
    EXPECT_TRUE(Holder().IsVisible()) << "manual placement shows the set";
}

TEST_F(ARPlacementTest, EnteringPlanePlacementResetsTrackingOnceAndHidesTheSet) {
    Placement().SetupForManualPlacement();
    // Compared as a difference, so resets made during set-up do not matter.
    const int resets = tracking.resets;
    Placement().SetupForPlanePlacement();
    EXPECT_EQ(tracking.resets, resets + 1);
    EXPECT_FALSE(Holder().IsVisible());
    EXPECT_FALSE(Holder().InManualMode());

    // Choosing the mode already in force must not reset tracking again.
    Placement().SetupForPlanePlacement();
    EXPECT_EQ(tracking.resets, resets + 1) << "already in force: nothing is reset";
}

TEST_F(ARPlacementTest, TellsThePageEveryFrame) {
    Placement().SetupForPlanePlacement();
    EXPECT_EQ(Told(2), "HH") << "plane placement never asks for the tap-to-place message";
    tracking.planes = {ARTest::MakePlane(1, {0, 0, 0}, {0, 1, 0}, {2, 2})};
    // With a plane tracked, each frame sends hide and then found, so three frames give six
    // letters.
    EXPECT_EQ(Told(3), "HFHFHF");

    Placement().SetupForManualPlacement();
    EXPECT_EQ(Told(2), "SS") << "the set follows the camera; a found plane is not manual placement's news";
    // PlaceTV toggles: the first call puts the set down and the message hides, the second picks it
    // up again and the message returns.
    Placement().PlaceTV();
    EXPECT_EQ(Told(1), "H");
    Placement().PlaceTV();
    EXPECT_EQ(Told(1), "S");
}

// Manual placement on and off reaches the hint as well as the holder.
TEST_F(ARPlacementTest, TheHintLearnsWhetherManualPlacementIsInForce) {
    Holder().SetupForAnchorDirection(AnchorDirection::Horizontal);
    Engine::Transform& hint = Find("TVHolder/TVVisuals/Anchor/UpsellImage").GetTransform();
    const glm::vec3 standing = hint.LocalPosition();
    // If the hint already stood at zero, the move to zero checked below would prove nothing.
    ASSERT_NE(standing, glm::vec3(0));

    Placement().SetupForManualPlacement();
    EXPECT_EQ(hint.LocalPosition(), glm::vec3(0));
    Placement().SetupForPlanePlacement();
    EXPECT_EQ(hint.LocalPosition(), standing);
}

}  // namespace
