#include "tests/ar/PlacementWorld.h"

#include "ar/SetBounds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::PlaneAlignment;
using Engine::TouchPhase;

// A Nova 65 (screen 1.44 x 0.81 m, diagonal 1.65 m, so 1.7 to 2.5 m suits it; panel 1.47 m wide)
// placed by plane placement in front of a camera at the origin, 1.4 m up.
class GuidanceTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    void SetUp() override {
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
        Placement().SetupForPlanePlacement();
    }

    // Hangs the set on a wall `distance` ahead, as wide as `width`.
    void HangOnWall(float distance, float width) {
        Engine::ARPlane wall = ARTest::MakePlane(1, {0, 1.4f, distance}, {0, 0, -1}, {width, 2.7f});
        wall.alignment = PlaneAlignment::Vertical;
        tracking.planes = {wall};
        LookFrom({0, 1.4f, 0}, 0, 0);
        Touch(TouchPhase::Began);
        NoTouch();
    }

    Engine::WorldText& Label(const std::string& name) const {
        return *Find("TVHolder/TVVisuals/Anchor/" + name).GetComponent<Engine::WorldText>();
    }
    bool Shown(const std::string& name) const { return Label(name).GetGameObject().ActiveInHierarchy(); }
    Engine::GameObject& Shadow() const { return Find("TVHolder/TVVisuals/Anchor/Shadow"); }
    SetBounds Set() const {
        return *SetBounds::Measure(*Find("TVHolder/TVVisuals/Anchor").Find("Television"),
                                   Find("TVHolder/TVVisuals/Anchor").GetTransform());
    }
};

TEST_F(GuidanceTest, TellsTheDistanceToTheScreenAndWhetherTheSizeSuitsIt) {
    struct Case {
        float wall;  // the wall's distance; the screen is 8.65 cm nearer
        const char* text;
    };
    const Case cases[] = {
        {1.5f, "Viewing distance 1.4 m\nToo close for 65\": 1.7-2.5 m suits it"},
        {2.2f, "Viewing distance 2.1 m\nGood for 65\""},
        {2.586f, "Viewing distance 2.5 m\nGood for 65\""},
        {3.0f, "Viewing distance 2.9 m\nToo far for 65\": 1.7-2.5 m suits it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        HangOnWall(c.wall, 5);
        EXPECT_TRUE(Shown("ViewingDistance"));
        EXPECT_EQ(Label("ViewingDistance").GetText(), c.text);
    }
    // Walking up to the set updates it.
    LookFrom({0, 1.4f, 1}, 0, 0);
    NoTouch();
    EXPECT_EQ(Label("ViewingDistance").GetText(), "Viewing distance 1.9 m\nGood for 65\"");
}

TEST_F(GuidanceTest, NothingIsToldBeforeTheSetIsPlacedNorWhileItFollowsTheCamera) {
    NoTouch();
    EXPECT_FALSE(Shown("ViewingDistance"));

    Placement().SetupForManualPlacement();
    NoTouch();
    EXPECT_FALSE(Shown("ViewingDistance"));
    Placement().PlaceTV();
    NoTouch();
    EXPECT_TRUE(Shown("ViewingDistance"));
    EXPECT_EQ(Label("ViewingDistance").GetText(), "Viewing distance 1.9 m\nGood for 65\"");
}

TEST_F(GuidanceTest, TheLabelsSitBelowAHungSetAndInFrontOfAStandingOne) {
    HangOnWall(3, 5);
    const Engine::Transform& label = Label("ViewingDistance").GetTransform();
    EXPECT_LT(label.LocalPosition().y, Set().min.y);
    EXPECT_NEAR(glm::dot(label.Forward(), Placed().Forward()), 1, 1e-5f) << "read from the room";

    Engine::ARPlane floor = ARTest::MakePlane(2, {0, 0, 0}, {0, 1, 0}, {5, 6});
    floor.alignment = PlaneAlignment::HorizontalUp;
    tracking.planes = {floor};
    LookFrom({0, 1.4f, 0}, 0, 35);
    Touch(TouchPhase::Began);
    NoTouch();
    EXPECT_LT(label.LocalPosition().z, Set().min.z) << "in front of the set";
    EXPECT_NEAR(label.Forward().y, -1, 1e-5f) << "lying face up";
}

// The 75-inch hint's outline reaches below the 65-inch set, where the first row sits: the label
// and its plate must read over its bottom bar, not behind it.
TEST_F(GuidanceTest, TheLabelsReadInFrontOfTheSizeHintsOutline) {
    HangOnWall(3, 5);
    ASSERT_TRUE(Find("TVHolder/TVVisuals/Anchor/UpsellImage").ActiveInHierarchy());
    const float bar = Find("TVHolder/TVVisuals/Anchor/UpsellImage/Bottom").GetTransform().Position().z;
    const Engine::GameObject& label = Label("ViewingDistance").GetGameObject();
    EXPECT_LT(label.GetTransform().Position().z, bar);
    EXPECT_LT(label.Find("Plate")->GetTransform().Position().z, bar);
}

TEST_F(GuidanceTest, WarnsWhenTheSetIsWiderThanItsWall) {
    HangOnWall(3, 1.2f);
    EXPECT_TRUE(Shown("WallFit"));
    EXPECT_EQ(Label("WallFit").GetText(), "Wider than this wall\nSet 1.47 m, wall 1.20 m");

    // The wall turns out wider as tracking finds more of it.
    tracking.planes[0] = ARTest::MakePlane(1, {0, 1.4f, 3}, {0, 0, -1}, {1.4f, 2.7f});
    tracking.planes[0].alignment = PlaneAlignment::Vertical;
    NoTouch();
    EXPECT_EQ(Label("WallFit").GetText(), "Wider than this wall\nSet 1.47 m, wall 1.40 m");
    tracking.planes[0] = ARTest::MakePlane(1, {0, 1.4f, 3}, {0, 0, -1}, {3, 2.7f});
    tracking.planes[0].alignment = PlaneAlignment::Vertical;
    NoTouch();
    EXPECT_FALSE(Shown("WallFit"));
}

// On a floor, in manual placement, or on a stretch of wall tracking has not found, nothing is said.
TEST_F(GuidanceTest, SaysNothingOfWallsItDoesNotKnowTheSetHangsOn) {
    HangOnWall(3, 1.2f);
    ASSERT_TRUE(Shown("WallFit"));
    tracking.planes[0].pose.position.x = 5;  // the set now hangs on the wall's extension
    NoTouch();
    EXPECT_FALSE(Shown("WallFit"));

    HangOnWall(3, 1.2f);
    Holder().TogglePlacement(false, false);
    NoTouch();
    EXPECT_FALSE(Shown("WallFit")) << "standing";
}

TEST_F(GuidanceTest, TheShadowFallsOnTheWallBelowAHungSetAndUnderAStandingOne) {
    HangOnWall(3, 5);
    ASSERT_TRUE(Shadow().ActiveInHierarchy());
    const auto& mesh = *Shadow().GetComponent<Engine::MeshRenderer>();
    const SetBounds set = Set();
    const glm::vec3 at = Shadow().GetTransform().LocalPosition();
    EXPECT_EQ(mesh.Mesh(), Engine::MeshKind::Quad);
    EXPECT_LT(at.y, set.Center().y) << "lit from above";
    EXPECT_NEAR(at.z, 0, 0.01f) << "on the wall";
    EXPECT_GT(mesh.Size().x, set.Size().x);
    ASSERT_NE(mesh.Texture(), nullptr);
    const Engine::Picture& picture = *mesh.Texture();
    EXPECT_EQ(picture.GetPixel(picture.Width() / 2, picture.Height() / 2).a, 255);
    EXPECT_LT(picture.GetPixel(0, picture.Height() / 2).a, 10) << "soft at the edge";

    Holder().TogglePlacement(false, false);
    EXPECT_EQ(mesh.Mesh(), Engine::MeshKind::Plane);
    EXPECT_NEAR(Shadow().GetTransform().LocalPosition().y, 0, 0.01f) << "on the floor";

    Holder().SetManual(true);
    EXPECT_FALSE(Shadow().ActiveSelf()) << "no surface is known in manual placement";
}

}  // namespace
