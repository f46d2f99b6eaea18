/*
 * Checks the holder that keeps one television under an anchor and applies direction, manual mode
 * and placement type to it. Direction decides whether the stand shows, direction and manual mode
 * together pick the anchor point, and the placement type also adds or removes the two-finger
 * rotation on the rig. The tests put up a set with PutSet(), call the holder, and compare the
 * set's position, its stand and the number of anchor updates. Others cover replacing the set,
 * refusing a bad template, and settings made before the first set exists.
 */
#include "tests/ar/HolderWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Math3D.h"

#include <gtest/gtest.h>

namespace {

using ARTest::HolderWorld;
using ARTest::MakeTelevision;

// The two points differ on separate axes, so the set's local position tells which one was applied.
constexpr glm::vec3 Hung{0, 0, -0.05f};
constexpr glm::vec3 Standing{0, 0.4f, 0};

class TVHolderControllerTest : public ::testing::Test, public HolderWorld {
protected:
    void SetUp() override {
        AddRig();
        loop.RunFrame();
        // Comes after the first frame and before a set is put up, so a test without a set can
        // expect a count of 0.
        CountAnchorUpdates();
    }

    // Vertical is passed every time, also when the holder stands the set on the floor; the
    // holder's own direction is the one that counts.
    void PutSet() { Holder().SetupWithTVPrefab(*television_, AnchorDirection::Vertical); }

    // Kept for the whole test, so that a second PutSet() swaps in another copy of the same
    // template.
    std::shared_ptr<Engine::ObjectTemplate> television_ = MakeTelevision("Televisions/Small", Hung, Standing);
};

TEST_F(TVHolderControllerTest, ModeButtonsSetDirectionAndManualBeforeApplying) {
    PutSet();
    struct Case {
        bool isWallMode;
        bool manual;
        AnchorDirection direction;
        bool standShown;
        glm::vec3 position;
    };
    // Manual placement always uses the vertical anchor point; the stand follows the direction.
    const Case cases[] = {
        {true, false, AnchorDirection::Vertical, false, Hung},
        {false, false, AnchorDirection::Horizontal, true, Standing},
        {true, true, AnchorDirection::Vertical, false, Hung},
        {false, true, AnchorDirection::Horizontal, true, Hung},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wall " << c.isWallMode << ", manual " << c.manual);
        const int before = AnchorUpdates();
        Holder().TogglePlacement(c.isWallMode, c.manual);
        EXPECT_EQ(Holder().GetCurrentAnchorDirection(), c.direction);
        EXPECT_EQ(Holder().InManualMode(), c.manual);
        EXPECT_EQ(StandShown(), c.standShown);
        EXPECT_EQ(SetPosition(), c.position);
        // Direction and manual mode change together but raise one update; two would let listeners
        // see a half-applied state.
        EXPECT_EQ(AnchorUpdates(), before + 1);
    }
}

TEST_F(TVHolderControllerTest, LeavingManualPlacementPutsAStandingSetOnItsFeet) {
    PutSet();
    // The set now shows its stand but sits at the vertical point, z = -0.05. Leaving manual mode
    // must move it to the horizontal point, y = 0.4.
    Holder().TogglePlacement(false, true);
    const int before = AnchorUpdates();

    Holder().SetManual(false);

    EXPECT_EQ(SetPosition(), Standing);
    EXPECT_TRUE(StandShown());
    EXPECT_EQ(AnchorUpdates(), before + 1);
}

TEST_F(TVHolderControllerTest, AReplacementKeepsTheHoldersDirectionAndAnnouncesTwice) {
    PutSet();
    Holder().SetupForAnchorDirection(AnchorDirection::Horizontal);
    Engine::GameObject* old = Television();
    const int before = AnchorUpdates();

    // The template is a temporary that may be gone after this statement, so the new set must not
    // depend on it. The Vertical passed here must lose to the holder's Horizontal.
    Holder().SetupWithTVPrefab(*MakeTelevision("Televisions/Other", {0, 0, -0.07f}, {0, 0.6f, 0}),
                               AnchorDirection::Vertical);

    EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Horizontal);
    EXPECT_EQ(AnchorUpdates(), before + 2);
    ASSERT_NE(Television(), nullptr);
    EXPECT_NE(Television(), old);
    EXPECT_EQ(SetPosition(), glm::vec3(0, 0.6f, 0));
    EXPECT_EQ(Holder().GetCurrentTV(), Television()->GetComponent<TVAnchoringController>());
    // Counted before and after a frame: the old set has to leave the anchor at once, even if its
    // destruction waits for the frame.
    EXPECT_EQ(Anchor().Children().size(), 3u) << "hint image, label and the one set";
    loop.RunFrame();
    EXPECT_EQ(Anchor().Children().size(), 3u);
    // An old set that was only detached would show up as a second root.
    EXPECT_EQ(scene.Roots().size(), 1u) << "the old set is gone";
}

TEST_F(TVHolderControllerTest, TheSetKeepsItsOwnSizeUnderAScaledParent) {
    // Under a parent scaled by 2 the set needs a local scale of 0.5 to come out at 1. The
    // 30-degree turn, unlike the scale, must be taken over.
    Anchor().GetTransform().SetLocalScale({2, 2, 2});
    Anchor().GetTransform().SetLocalRotation(Engine::Math3D::AngleAxis(30, Engine::Math3D::Up));

    PutSet();

    const Engine::Transform& set = Television()->GetTransform();
    EXPECT_NEAR(set.LossyScale().x, 1, 1e-5f);
    EXPECT_NEAR(set.LossyScale().y, 1, 1e-5f);
    EXPECT_NEAR(glm::dot(set.Forward(), Anchor().GetTransform().Forward()), 1, 1e-5f) << "turned as the anchor";
}

TEST_F(TVHolderControllerTest, ATemplateWithoutAnchoringIsRefusedAndTheOldSetStays) {
    PutSet();
    Engine::GameObject* old = Television();
    const int before = AnchorUpdates();
    Engine::LogRecorder log;

    auto lamp = Engine::TemplateLoader::Parse(R"({"name": "Lamp"})", "Lamp.json");
    // Set by hand because the text was parsed directly; the error names this path and not
    // Lamp.json.
    lamp->SetAssetPath("Televisions/Lamp");
    Holder().SetupWithTVPrefab(*lamp, AnchorDirection::Vertical);
    // A frame passes before the check, so that a delayed removal of the old set would be noticed.
    loop.RunFrame();

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "TVHolderController: the television template \"Televisions/Lamp\" has no "
                             "TVAnchoringController at its root; the set shown stays"));
    EXPECT_EQ(Television(), old);
    EXPECT_EQ(AnchorUpdates(), before);
}

TEST_F(TVHolderControllerTest, StandingAddsTheRotationAndHangingRemovesItKeepingTheTurn) {
    PutSet();
    Holder().SetupForPlacementType(PlacementType::Horizontal);
    ASSERT_NE(Holder().GetTwoTouchRotate(), nullptr);
    EXPECT_TRUE(StandShown());
    TwoTouchRotate* rotate = Holder().GetTwoTouchRotate();
    Holder().SetupForPlacementType(PlacementType::Manual);
    // Comparing the pointer shows that switching to Manual kept the rotation component instead of
    // replacing it.
    EXPECT_EQ(Holder().GetTwoTouchRotate(), rotate) << "one rotation, not two";
    Rig().GetTransform().Rotate(Engine::Math3D::Up, 40);
    const glm::quat turned = Rig().GetTransform().Rotation();

    Holder().SetupForPlacementType(PlacementType::Vertical);
    // The component is removed with the frame, so the rig is searched for it only afterwards.
    loop.RunFrame();

    EXPECT_EQ(Holder().GetTwoTouchRotate(), nullptr);
    EXPECT_EQ(Rig().GetComponent<TwoTouchRotate>(), nullptr);
    EXPECT_FALSE(StandShown());
    // Exact equality: removing the rotation component must not touch the rig's 40-degree turn.
    EXPECT_EQ(Rig().GetTransform().Rotation(), turned);
}

// Hung and stood again in one frame: the rotation being destroyed does not count.
TEST_F(TVHolderControllerTest, HangingAndStandingInOneFrameLeavesARotation) {
    PutSet();
    Holder().SetupForPlacementType(PlacementType::Horizontal);
    Holder().SetupForPlacementType(PlacementType::Vertical);
    // The rotation from the first call is still waiting to be destroyed. If the holder took it for
    // a live one it would add none, and the frame would leave the rig without any.
    Holder().SetupForPlacementType(PlacementType::Horizontal);
    loop.RunFrame();

    EXPECT_NE(Holder().GetTwoTouchRotate(), nullptr);
    // The old rotation is gone and only the new one is left.
    EXPECT_EQ(Rig().GetComponents<TwoTouchRotate>().size(), 1u);
}

// A size swap on the floor keeps the stand, the rotation and the turn the user gave.
TEST_F(TVHolderControllerTest, ASwapOnTheFloorKeepsTheStandAndTheRotation) {
    PutSet();
    Holder().SetupForPlacementType(PlacementType::Horizontal);
    Holder().SetupForAnchorDirection(AnchorDirection::Horizontal);
    Rig().GetTransform().Rotate(Engine::Math3D::Up, -25);
    const glm::quat turned = Rig().GetTransform().Rotation();

    // The swap passes Vertical while the set stands; the checks below fail if that argument is
    // applied.
    PutSet();
    loop.RunFrame();

    EXPECT_NE(Holder().GetTwoTouchRotate(), nullptr);
    EXPECT_TRUE(StandShown());
    EXPECT_EQ(SetPosition(), Standing);
    EXPECT_EQ(Rig().GetTransform().Rotation(), turned);
}

TEST_F(TVHolderControllerTest, WithoutASetAnAnchorDirectionIsOnlyRecorded) {
    Holder().SetupForAnchorDirection(AnchorDirection::Horizontal);
    Holder().SetManual(true);

    EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Horizontal);
    // With no set to move there is nothing to announce, although both settings are stored.
    EXPECT_EQ(AnchorUpdates(), 0);
    EXPECT_EQ(Holder().GetCurrentTV(), nullptr);
}

// A placement type before the first set is recorded and turns the rotation on or off; the first
// set then takes it.
TEST_F(TVHolderControllerTest, APlacementTypeWithoutASetIsRecordedForTheFirstSet) {
    Holder().SetupForPlacementType(PlacementType::Horizontal);
    EXPECT_NE(Holder().GetTwoTouchRotate(), nullptr);

    // Changes the direction but not the placement type, so the rotation added above stays while
    // the first set will hang without its stand.
    Holder().SetupForAnchorDirection(AnchorDirection::Vertical);
    PutSet();

    EXPECT_NE(Holder().GetTwoTouchRotate(), nullptr);
    EXPECT_FALSE(StandShown()) << "the direction is applied last";

    // Only a placement type of Vertical takes the rotation away.
    Holder().SetupForPlacementType(PlacementType::Vertical);
    loop.RunFrame();
    EXPECT_EQ(Holder().GetTwoTouchRotate(), nullptr);
}

TEST_F(TVHolderControllerTest, VisibilityIsTheVisualsObject) {
    Holder().SetVisible(false);
    EXPECT_FALSE(Holder().IsVisible());
    EXPECT_FALSE(Rig().Find("TVVisuals")->ActiveSelf());
    Holder().SetVisible(true);
    EXPECT_TRUE(Holder().IsVisible());
    // TVVisuals itself is still active at this point, so IsVisible() has to look at the whole
    // hierarchy and not just its own flag.
    Rig().SetActive(false);
    EXPECT_FALSE(Holder().IsVisible()) << "a hidden parent hides it too";
}

// A set authored into the scene is set up for the holder's direction when the holder starts.
TEST(TVHolderControllerStartTest, StartingSetsUpAnAuthoredSet) {
    // The world supplies the scene and the loop only; AddRig() is not called, because the holder
    // under test is authored below.
    HolderWorld world;
    auto rig = Engine::TemplateLoader::Parse(R"({
      "name": "TVHolder",
      "components": [ { "type": "TVHolderController", "anchorParent": { "ref": "Anchor" },
                        "anchoringController": { "ref": "Anchor/Television" } } ],
      "children": [ { "name": "Anchor", "children": [ { "name": "Television",
        "components": [ { "type": "TVAnchoringController", "stand": { "ref": "Anchor/Television/Stand" },
                          "verticalPosition": [0, 0, -0.04] } ],
        "children": [ { "name": "Stand" } ] } ] } ]
    })",
                                             "AuthoredRig.json");
    Engine::GameObject& holder = Engine::Instantiate(rig->Root());
    Engine::GameObject& set = *holder.Find("Anchor/Television");
    int updates = 0;
    // Subscribed before the first frame, or the update raised when the holder starts would be
    // missed.
    holder.GetComponent<TVHolderController>()->OnAnchorUpdated.Add([&] { ++updates; });

    // No set-up method is called: the holder's start in this frame does the work.
    world.loop.RunFrame();

    // No direction was given, so the holder starts as Vertical: the stand is hidden and the set
    // moves to its authored vertical point.
    EXPECT_FALSE(set.Find("Stand")->ActiveSelf());
    EXPECT_EQ(set.GetTransform().LocalPosition(), glm::vec3(0, 0, -0.04f));
    // Starting with an authored set raises one update, where putting in a replacement raises two.
    EXPECT_EQ(updates, 1);
}

}  // namespace
