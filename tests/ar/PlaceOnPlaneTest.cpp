#include "tests/ar/PlacementWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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

TEST_F(PlaceOnPlaneTest, OnTheFloorTheFirstPlacementHasTheSessionsAxesAndLaterOnesKeepTheTurn) {
    tracking.planes = {Floor()};
    LookFrom({0, 1.4f, 0}, 35, 45);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6f);
    EXPECT_EQ(Holder().GetCurrentAnchorDirection(), AnchorDirection::Horizontal);
    ASSERT_NE(Holder().GetTwoTouchRotate(), nullptr);

    Placed().Rotate(Engine::Math3D::Up, 50);
    const glm::quat turned = Placed().Rotation();
    LookFrom({0, 1.4f, 0}, -10, 40);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), turned)), 1, 1e-6f);
    EXPECT_NEAR(std::atan2(Placed().Position().x, Placed().Position().z), glm::radians(-10.0f), 1e-4f) << "moved";

    // A wall removes the rotation; back on the floor the set starts from the session's axes again.
    tracking.planes = {Floor(), Wall(3)};
    LookFrom({0, 1.4f, 0}, 0, 0);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_EQ(Holder().GetTwoTouchRotate(), nullptr);
    LookFrom({0, 1.4f, 0}, 35, 45);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_NEAR(std::abs(glm::dot(Placed().Rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-6f);
}

// While a finger stays down the set follows the screen centre; the frame it lifts does not move it.
TEST_F(PlaceOnPlaneTest, ADraggedFingerKeepsPlacingUntilItLifts) {
    tracking.planes = {Floor()};
    for (const auto& [yaw, phase] : {std::pair{0.0f, TouchPhase::Began}, {10.0f, TouchPhase::Moved},
                                     {20.0f, TouchPhase::Stationary}, {30.0f, TouchPhase::Canceled}}) {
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
