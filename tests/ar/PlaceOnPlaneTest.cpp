#include "tests/ar/PlacementWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Engine::PlaneAlignment;
using Engine::TouchPhase;

// A wall 3 m ahead facing the camera, a floor 1.4 m below it and a table top 0.65 m below it,
// in front of the camera and 1 m wide.
Engine::ARPlane Wall(std::uint64_t id = 1, glm::vec3 normal = {0, 0, -1}) {
    Engine::ARPlane wall = ARTest::MakePlane(id, {0, 1.35f, 3}, normal, {5, 2.7f});
    wall.alignment = PlaneAlignment::Vertical;
    return wall;
}
Engine::ARPlane Floor(std::uint64_t id = 2) {
    Engine::ARPlane floor = ARTest::MakePlane(id, {0, 0, 0}, {0, 1, 0}, {5, 6});
    floor.alignment = PlaneAlignment::HorizontalUp;
    return floor;
}

class PlaceOnPlaneTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    void SetUp() override {
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
        Placement().SetupForPlanePlacement();
    }

    glm::vec3 Forward() const { return Placed().Forward(); }

    // Fingers 0, 1, ... in these phases for one frame, left and right of the screen centre.
    void Fingers(const std::vector<Engine::TouchPhase>& phases) {
        fingers.touches.clear();
        for (std::size_t i = 0; i < phases.size(); ++i) {
            fingers.touches.push_back(Engine::Touch{static_cast<int>(i), {30.0f + 40.0f * i, 50}, {0, 0}, phases[i]});
        }
        loop.RunFrame();
    }
};

TEST_F(PlaceOnPlaneTest, ThePreviewLiesOnTheFloorFacingAwayFromTheCamera) {
    tracking.planes = {Floor()};
    LookFrom({0.5f, 1.4f, -1}, 30, 50);
    NoTouch();

    ASSERT_TRUE(Preview().ActiveSelf());
    const Engine::Transform& preview = Preview().GetTransform();
    const glm::vec3 toHit = preview.Position() - glm::vec3(0.5f, 1.4f, -1);
    EXPECT_NEAR(preview.Position().y, 0, 1e-5f);
    EXPECT_NEAR(glm::dot(preview.Up(), glm::vec3(0, 1, 0)), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(preview.Forward(), glm::normalize(glm::vec3(toHit.x, 0, toHit.z))), 1, 1e-5f);
    EXPECT_FALSE(Holder().IsVisible()) << "the set waits for a touch";
}

// On a wall the preview lies flat on it, turned the same way frame after frame.
TEST_F(PlaceOnPlaneTest, ThePreviewOnAWallIsFlatOnItAndSteady) {
    tracking.planes = {Wall()};
    NoTouch();
    const glm::quat first = Preview().GetTransform().Rotation();
    LookFrom({0.3f, 1.2f, 0}, 10, -5);
    NoTouch(3);

    const Engine::Transform& preview = Preview().GetTransform();
    EXPECT_NEAR(glm::dot(preview.Up(), glm::vec3(0, 0, -1)), 1, 1e-5f) << "its face toward the room";
    EXPECT_NEAR(glm::dot(preview.Forward(), glm::vec3(0, 1, 0)), 1, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(preview.Rotation(), first)), 1, 1e-5f);
}

TEST_F(PlaceOnPlaneTest, WithoutAHitThePreviewHides) {
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 0, 40);
    NoTouch();
    ASSERT_TRUE(Preview().ActiveSelf());
    LookFrom({0, 1.4f, 0}, 0, -20);  // above the horizon
    NoTouch();
    EXPECT_FALSE(Preview().ActiveSelf());
    Touch(TouchPhase::Began);
    EXPECT_FALSE(Holder().IsVisible()) << "a touch without a hit places nothing";
}

// A wall seen from the room, one whose normal points away from the camera (met from behind), and
// one to the right: the set hangs at the centre hit, flat, upright, facing away from the camera.
TEST_F(PlaceOnPlaneTest, OnAWallTheSetHangsFacingAwayFromTheCamera) {
    struct Case {
        const char* what;
        glm::vec3 centre;
        glm::vec3 normal;
        float yaw;
        glm::vec3 forward;
    };
    const Case cases[] = {
        {"normal toward the camera", {0, 1.35f, 3}, {0, 0, -1}, 0, {0, 0, 1}},
        {"normal away from the camera", {0, 1.35f, 3}, {0, 0, 1}, 0, {0, 0, 1}},
        {"a wall on the right", {2.5f, 1.35f, 0}, {-1, 0, 0}, 90, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::ARPlane wall = Wall(1, c.normal);
        wall.pose.position = c.centre;
        tracking.planes = {wall};
        LookFrom({0, 1.35f, 0}, c.yaw, 0);
        Touch(TouchPhase::Began);
        NoTouch();

        EXPECT_TRUE(Holder().IsVisible());
        EXPECT_FALSE(Preview().ActiveSelf());
        EXPECT_NEAR(glm::distance(Placed().Position(), c.centre), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(Forward(), c.forward), 1, 1e-5f);
        EXPECT_NEAR(Placed().Up().y, 1, 1e-5f);
        EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Vertical);
    }
}

// Put down from the preview, a standing set takes the preview's heading, its screen toward the
// camera, whichever way the camera looks.
TEST_F(PlaceOnPlaneTest, OnTheFloorASetPutDownFromThePreviewFacesTheCamera) {
    tracking.planes = {Floor()};
    for (const float yaw : {0.0f, 35.0f, 90.0f, 180.0f, -120.0f}) {
        SCOPED_TRACE(yaw);
        Placement().Reset();
        LookFrom({0.2f, 1.4f, -0.3f}, yaw, 45);
        NoTouch();
        const glm::vec3 preview = Preview().GetTransform().Forward();
        Touch(TouchPhase::Began);
        NoTouch();

        const glm::vec3 away = glm::normalize(glm::vec3(Placed().Position().x - 0.2f, 0, Placed().Position().z + 0.3f));
        EXPECT_NEAR(glm::dot(Forward(), away), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(Forward(), preview), 1, 1e-5f) << "the preview's heading";
        EXPECT_NEAR(Placed().Up().y, 1, 1e-6f) << "upright";
        EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Horizontal);
    }
}

// Moved while it stands, the set keeps the turn it was given; once hung, it stands again facing
// the camera.
TEST_F(PlaceOnPlaneTest, OnTheFloorLaterPlacementsKeepTheTurn) {
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 35, 45);
    Touch(TouchPhase::Began);
    NoTouch();
    ASSERT_NE(Holder().GetTwoTouchRotate(), nullptr);

    Placed().Rotate(Engine::Math3D::Up, 50);
    const glm::quat turned = Placed().Rotation();
    LookFrom({0, 1.4f, 0}, -10, 40);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), turned)), 1, 1e-6f);
    EXPECT_NEAR(std::atan2(Placed().Position().x, Placed().Position().z), glm::radians(-10.0f), 1e-4f) << "moved";

    // A wall removes the rotation; back on the floor the set faces the camera again.
    tracking.planes = {Floor(), Wall(3)};
    LookFrom({0, 1.4f, 0}, 0, 0);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_EQ(Holder().GetTwoTouchRotate(), nullptr);
    LookFrom({0, 1.4f, 0}, -60, 45);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(std::atan2(Forward().x, Forward().z), glm::radians(-60.0f), 1e-4f);
}

// Two fingers turn the set where it stands: they never move it, also when the first lands a frame
// or two before the second, nor when one lifts before the other. One finger moves it again.
TEST_F(PlaceOnPlaneTest, TwoFingersNeverMoveAPlacedSet) {
    struct Case {
        const char* what;
        float pitch;  // 0: the camera now looks at the wall, where one finger alone would hang the set
        std::vector<std::vector<TouchPhase>> frames;
    };
    const Case cases[] = {
        {"both at once", 30, {{TouchPhase::Began, TouchPhase::Began}, {TouchPhase::Moved, TouchPhase::Moved}}},
        {"the second a frame later",
         30,
         {{TouchPhase::Began}, {TouchPhase::Stationary, TouchPhase::Began}, {TouchPhase::Moved, TouchPhase::Moved}}},
        {"the second two frames later, the first on the wall",
         0,
         {{TouchPhase::Began}, {TouchPhase::Moved}, {TouchPhase::Moved, TouchPhase::Began}}},
        {"one lifts first, the other stays",
         30,
         {{TouchPhase::Began, TouchPhase::Began}, {TouchPhase::Ended, TouchPhase::Moved}, {TouchPhase::Moved}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tracking.planes = {Floor()};
        Placement().Reset();
        LookFrom({0, 1.4f, 0}, 0, 45);
        NoTouch();
        Tap();
        Placed().Rotate(Engine::Math3D::Up, 20);
        const glm::vec3 at = Placed().Position();
        const glm::quat turned = Placed().Rotation();

        tracking.planes = {Floor(), Wall(3)};
        LookFrom({0.5f, 1.4f, 0}, 20, c.pitch);
        for (const auto& frame : c.frames) Fingers(frame);
        NoTouch();

        EXPECT_NEAR(glm::distance(Placed().Position(), at), 0, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), turned)), 1, 1e-6f);
        EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Horizontal);
        EXPECT_NE(Holder().GetTwoTouchRotate(), nullptr);
        EXPECT_TRUE(Holder().IsVisible());
    }
    LookFrom({0, 1.4f, 0}, -20, 45);
    Tap();
    EXPECT_NEAR(std::atan2(Placed().Position().x, Placed().Position().z), glm::radians(-20.0f), 1e-4f);
}

// With only the preview showing, two fingers put nothing down.
TEST_F(PlaceOnPlaneTest, TwoFingersOnThePreviewPlaceNothing) {
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 0, 45);
    NoTouch();
    Fingers({TouchPhase::Began, TouchPhase::Began});
    Fingers({TouchPhase::Moved, TouchPhase::Moved});
    NoTouch();
    EXPECT_FALSE(Holder().IsVisible());
    EXPECT_TRUE(Preview().ActiveSelf());
}

// While a finger stays down the set follows the screen centre; the frame it lifts does not move it.
TEST_F(PlaceOnPlaneTest, ADraggedFingerKeepsPlacingUntilItLifts) {
    tracking.planes = {Floor()};
    for (const auto& [yaw, phase] : {std::pair{0.0f, TouchPhase::Began},
                                     {10.0f, TouchPhase::Moved},
                                     {20.0f, TouchPhase::Stationary},
                                     {30.0f, TouchPhase::Canceled}}) {
        LookFrom({0, 1.4f, 0}, yaw, 45);
        Touch(phase);
        const glm::vec3 at = Placed().Position();
        EXPECT_NEAR(std::atan2(at.x, at.z), glm::radians(yaw), 1e-4f);
    }
    const glm::vec3 before = Placed().Position();
    LookFrom({0, 1.4f, 0}, 60, 45);
    Touch(TouchPhase::Ended);
    EXPECT_EQ(Placed().Position(), before);
}

// A touch that starts on a control places nothing until the finger has slid off it.
TEST_F(PlaceOnPlaneTest, ATouchOnAControlPlacesFromTheFirstFrameOffIt) {
    Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
    canvas.AddComponent<Engine::UI::Canvas>().SetReferenceShortSide(100);  // a unit is a pixel
    Engine::UI::Testing::UiWorld::MakeBox(canvas, "Button", {0, 0, 40, 40}).AddComponent<Engine::UI::Image>();
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 0, 45);

    Touch(TouchPhase::Began, {20, 20});
    Touch(TouchPhase::Moved, {30, 30});
    EXPECT_FALSE(Holder().IsVisible());
    Touch(TouchPhase::Moved, {60, 60});
    EXPECT_TRUE(Holder().IsVisible());
}

// The table top's plane, extended, lies in the air in front of the floor looked at: the floor's
// found surface wins over it.
TEST_F(PlaceOnPlaneTest, AFoundSurfaceWinsOverANearerPlanesExtension) {
    Engine::ARPlane table = ARTest::MakePlane(5, {1.6f, 0.75f, 1.5f}, {0, 1, 0}, {1.2f, 0.6f});
    table.alignment = PlaneAlignment::HorizontalUp;
    tracking.planes = {Floor(), table};
    LookFrom({0, 1.4f, 0}, 0, 40);
    Touch(TouchPhase::Began);
    EXPECT_NEAR(Placed().Position().y, 0, 1e-5f);

    LookFrom({0, 1.4f, 0}, 0, 25);
    tracking.planes = {table};
    Touch(TouchPhase::Moved);
    EXPECT_NEAR(Placed().Position().y, 0.75f, 1e-5f) << "an extension serves when nothing else is met";
}

TEST_F(PlaceOnPlaneTest, ResetDropsThePlanesAndHidesTheSetAndThePreview) {
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 0, 45);
    Touch(TouchPhase::Began);
    NoTouch();
    ASSERT_TRUE(Holder().IsVisible());
    const int resets = tracking.resets;

    Placement().Reset();

    EXPECT_EQ(tracking.resets, resets + 1);
    EXPECT_FALSE(Holder().IsVisible());
    EXPECT_FALSE(Preview().ActiveSelf());
    NoTouch();
    EXPECT_TRUE(Preview().ActiveSelf()) << "searching again: the fake still reports the floor";
}

}  // namespace

// Tracking's first guess at a wall is a few degrees off; a hung set takes only its heading.
TEST_F(PlaceOnPlaneTest, AHungSetIsUprightAndSquareToTheWallsHeadingWhateverItsTilt) {
    const glm::vec3 tilted = glm::normalize(glm::vec3(0.05f, 0.06f, -1));  // about 3 degrees each way
    tracking.planes = {Wall(1, tilted)};
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(Placed().Up().y, 1, 1e-6f);
    EXPECT_NEAR(glm::dot(Forward(), glm::normalize(glm::vec3(-tilted.x, 0, -tilted.z))), 1, 1e-6f);
}

TEST_F(PlaceOnPlaneTest, APlacedSetFollowsItsPlaneAsTrackingSettlesIt) {
    Engine::ARPlane wall = Wall(1, glm::normalize(glm::vec3(0.05f, 0.06f, -1)));
    wall.pose.position.z = 3.02f;
    tracking.planes = {wall};
    Touch(TouchPhase::Began);
    NoTouch();
    const glm::vec3 hung = Placed().Position();
    // The wall settles where it is, square to the room and 2 cm nearer: the set goes with it.
    tracking.planes = {Wall()};
    NoTouch();
    EXPECT_NEAR(Placed().Position().z, 3, 1e-4f);
    EXPECT_NEAR(Placed().Position().x, hung.x, 2e-3f);
    EXPECT_NEAR(Placed().Position().y, hung.y, 2e-3f);
    EXPECT_NEAR(glm::dot(Forward(), glm::vec3(0, 0, 1)), 1, 1e-6f);
    EXPECT_NEAR(Placed().Up().y, 1, 1e-6f);

    // A standing set stays level on its floor as the floor is found 1 cm higher.
    LookFrom({0, 1.4f, 0}, 0, 60);
    tracking.planes = {Floor()};
    Touch(TouchPhase::Began);
    NoTouch();
    Engine::ARPlane raised = Floor();
    raised.pose.position.y = 0.01f;
    tracking.planes = {raised};
    NoTouch();
    EXPECT_NEAR(Placed().Position().y, 0.01f, 1e-5f);
    EXPECT_NEAR(Placed().Up().y, 1, 1e-6f);
}

TEST_F(PlaceOnPlaneTest, WhenItsPlaneIsMergedTheSetStaysAndFollowsTheOneThatTookItIn) {
    LookFrom({0, 1.4f, 0}, 0, 60);
    Engine::ARPlane left = Floor(2), right = Floor(3);
    left.pose.position.x = -1.5f;
    right.pose.position = {1, 0.004f, 1};
    tracking.planes = {left, right};
    Touch(TouchPhase::Began);
    NoTouch();
    const glm::vec3 standing = Placed().Position();
    ASSERT_NEAR(standing.y, 0.004f, 1e-5f) << "on the right-hand plane, the nearer one";
    // 2 takes 3 in: nothing moves but for the few millimetres the two differed by.
    left.pose.position = {0, 0.001f, 0};
    tracking.planes = {left};
    tracking.merges = {{Engine::TrackableId{3}, Engine::TrackableId{2}}};
    NoTouch();
    EXPECT_NEAR(glm::distance(Placed().Position(), standing), 0.003f, 1e-5f);
    left.pose.position.y = 0.002f;
    tracking.planes = {left};
    NoTouch();
    EXPECT_NEAR(Placed().Position().y, 0.002f, 1e-5f);
}

TEST_F(PlaceOnPlaneTest, WhileTrackingIsNotNormalPlacementWaitsAndTheSetStays) {
    tracking.planes = {Wall()};
    Touch(TouchPhase::Began);
    NoTouch();
    const glm::vec3 hung = Placed().Position();
    for (const Engine::TrackingState state : {Engine::TrackingState::Limited, Engine::TrackingState::Lost}) {
        tracking.status = {state, Engine::TrackingReason::ExcessiveMotion};
        LookFrom({0, 1.4f, 0}, 20, 0);
        Touch(TouchPhase::Began);
        NoTouch();
        EXPECT_EQ(Placed().Position(), hung);
        EXPECT_TRUE(Holder().IsVisible());
    }
    // Before a placement the preview hides too.
    Placement().Reset();
    tracking.planes = {Wall()};
    NoTouch();
    EXPECT_FALSE(Preview().ActiveSelf());
    tracking.status = {};
    NoTouch();
    EXPECT_TRUE(Preview().ActiveSelf());
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_TRUE(Holder().IsVisible());
}
