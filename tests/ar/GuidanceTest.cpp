#include "tests/ar/PlacementWorld.h"

#include "ar/SetBounds.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenProjector.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace {

using Engine::PlaneAlignment;
using Engine::Rect;
using Engine::TouchPhase;

// The guidance's text is held between 32 and 48 units high, 28 at the least; on this 1080-pixel
// square screen a unit is a pixel.
constexpr float MinText = 32, MaxText = 48, SmallestText = 28;

// A Nova 65 (screen 1.44 x 0.81 m, diagonal 1.65 m, so 1.7 to 2.5 m suits it; panel 1.47 m wide)
// placed by plane placement in front of a camera at the origin, 1.4 m up, on a 1080 x 1080 screen.
class GuidanceTest : public ::testing::Test, public ARTest::PlacementWorld {
protected:
    void SetUp() override {
        screen.side = 1080;
        loop.RunFrame();
        Swap().SetupWith("Vantora Nova", 65, 75, AnchorDirection::Vertical);
        Placement().SetupForPlanePlacement();
    }

    static Engine::ARPlane Plane(std::uint64_t id, glm::vec3 centre, glm::vec3 normal, glm::vec2 size,
                                 PlaneAlignment alignment) {
        Engine::ARPlane plane = ARTest::MakePlane(id, centre, normal, size);
        plane.alignment = alignment;
        return plane;
    }
    static Engine::ARPlane Floor(float height = 0) {
        return Plane(9, {0, height, 0}, {0, 1, 0}, {5, 6}, PlaneAlignment::HorizontalUp);
    }

    // Hangs the set on a wall `distance` ahead, as wide as `width`, the camera `height` up.
    void HangOnWall(float distance, float width, float height = 1.4f) {
        tracking.planes = {Plane(1, {0, 1.4f, distance}, {0, 0, -1}, {width, 2.7f}, PlaneAlignment::Vertical)};
        LookFrom({0, height, 0}, 0, 0);
        Touch(TouchPhase::Began);
        NoTouch();
    }
    // Stands the set where the camera, 1.4 m up and looking down `pitch` degrees, sees `surface`.
    void StandOn(const Engine::ARPlane& surface, float pitch = 35) {
        tracking.planes.push_back(surface);
        LookFrom({0, 1.4f, 0}, 0, pitch);
        Touch(TouchPhase::Began);
        NoTouch();
    }

    Engine::WorldText& Label(const std::string& name) const {
        return *Find("TVHolder/TVVisuals/Anchor/Guidance/" + name).GetComponent<Engine::WorldText>();
    }
    bool Shown(const std::string& name) const { return Label(name).GetGameObject().ActiveInHierarchy(); }
    Engine::GameObject& Shadow() const { return Find("TVHolder/TVVisuals/Anchor/Shadow"); }
    SetBounds Set() const {
        return *SetBounds::Measure(*Find("TVHolder/TVVisuals/Anchor").Find("Television"),
                                   Find("TVHolder/TVVisuals/Anchor").GetTransform());
    }

    const Engine::Camera& Viewer() const { return *Find("ARCamera").GetComponent<Engine::Camera>(); }
    glm::vec2 OnScreen(const glm::vec3& world) const {
        const Engine::Camera& camera = Viewer();
        const Engine::ScreenProjector projector(camera.ProjectionMatrix(1) * camera.ViewMatrix(), screen.side,
                                                screen.side);
        const auto point = projector.WorldToScreen(world);
        EXPECT_TRUE(point.has_value());
        return point ? glm::vec2(*point) : glm::vec2(0);
    }
    // The screen's rectangle around a box of `object`'s parent space.
    Rect OnScreen(const Engine::GameObject& object, const SetBounds& box) const {
        glm::vec2 low(1e9f), high(-1e9f);
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                                  (corner & 4) ? box.max.z : box.min.z);
            const glm::vec2 point = OnScreen(object.GetTransform().Parent()->TransformPoint(local));
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return Rect::MinMax(low, high);
    }
    Rect OnScreen(const Engine::GameObject& object) const {
        return OnScreen(object, *SetBounds::Measure(object, *object.GetTransform().Parent()));
    }
    // A label's plate as the phone sees it.
    Rect PlateOnScreen(const std::string& name) const { return OnScreen(*Label(name).GetGameObject().Find("Plate")); }
    // The set and the size hint, as the phone sees them.
    Rect SetAndHintOnScreen() const {
        Rect set = OnScreen(*Find("TVHolder/TVVisuals/Anchor").Find("Television"));
        for (const char* hint : {"UpsellImage", "UpsellText"}) {
            const Engine::GameObject& object = Find(std::string("TVHolder/TVVisuals/Anchor/") + hint);
            if (!object.ActiveInHierarchy()) continue;
            const Rect more = OnScreen(object);
            set = Rect::MinMax(glm::min(set.Min(), more.Min()), glm::max(set.Max(), more.Max()));
        }
        return set;
    }
    // The height of a label's em on the screen, pixels.
    float TextPixels(const std::string& name) const {
        const Engine::WorldText& label = Label(name);
        const Engine::Transform& transform = label.GetTransform();
        const float em = label.Size() * transform.LossyScale().y;
        return glm::distance(OnScreen(transform.Position()), OnScreen(transform.Position() + transform.Up() * em));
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

// Above a hung set and above a standing one, as the phone sees them, facing the phone and upright on
// its screen, and its plate holding its text.
TEST_F(GuidanceTest, TheLabelsStandAboveTheSetFacingThePhone) {
    struct Case {
        const char* name;
        bool standing;
        float yaw;  // the set off the middle, the screen's edge may hold the block
    };
    const Case cases[] = {{"hung on the wall ahead", false, 0},
                          {"standing, seen from above", true, 0},
                          {"standing, the phone turned away from the room's axes", true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.standing) {
            tracking.planes.clear();
            StandOn(Floor());
            LookFrom({0, 1.4f, 0}, c.yaw, 35);
            NoTouch();
        } else {
            HangOnWall(3, 5);
        }
        ASSERT_TRUE(Shown("ViewingDistance"));
        const Rect plate = PlateOnScreen("ViewingDistance"), set = SetAndHintOnScreen();
        EXPECT_GE(plate.YMin(), set.YMax()) << "above the set and its hint";
        if (c.yaw == 0) {
            EXPECT_NEAR(plate.Center().x, set.Center().x, 1) << "in the middle of it";
        }
        const Engine::Transform& label = Label("ViewingDistance").GetTransform();
        EXPECT_NEAR(glm::dot(label.Forward(), Viewer().GetTransform().Forward()), 1, 1e-5f) << "facing the phone";
        EXPECT_NEAR(glm::dot(label.Up(), Viewer().GetTransform().Up()), 1, 1e-5f) << "upright on its screen";
        const glm::vec2 block = Label("ViewingDistance").BlockSize();
        const glm::vec3 plateSize =
            Label("ViewingDistance").GetGameObject().Find("Plate")->GetComponent<Engine::MeshRenderer>()->Size();
        EXPECT_GT(plateSize.x, block.x);
        EXPECT_GT(plateSize.y, block.y);
    }
}

// Far away the text would be a few pixels high and close up larger than the screen: it is held to
// a legible height instead, as an AR app's labels are.
TEST_F(GuidanceTest, TheTextStaysLegibleNearAndFar) {
    struct Case {
        float wall;
        float low, high;  // the em's height on the screen
    };
    const Case cases[] = {{8, MinText, MinText}, {3, MinText, MinText}, {0.9f, SmallestText, MaxText}};
    float nearest = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        HangOnWall(c.wall, 5);
        ASSERT_TRUE(Shown("ViewingDistance"));
        const float pixels = TextPixels("ViewingDistance");
        EXPECT_GE(pixels, c.low - 0.5f);
        EXPECT_LE(pixels, c.high + 0.5f);
        nearest = pixels;
    }
    EXPECT_GT(nearest, MinText + 1) << "close up the text grows while it fits";
}

// The 75-inch hint's outline and its label reach beyond the 65-inch set: no label crosses them.
TEST_F(GuidanceTest, TheLabelsKeepClearOfTheSizeHint) {
    HangOnWall(3, 1.2f, 1.6f);
    tracking.planes.push_back(Floor(0.2f));
    NoTouch();
    ASSERT_TRUE(Find("TVHolder/TVVisuals/Anchor/UpsellImage").ActiveInHierarchy());
    const Rect outline = OnScreen(Find("TVHolder/TVVisuals/Anchor/UpsellImage"));
    const Rect size = OnScreen(Find("TVHolder/TVVisuals/Anchor/UpsellText"));
    for (const char* name : {"ViewingDistance", "MountingHeight", "WallFit"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Shown(name));
        const Rect plate = PlateOnScreen(name);
        EXPECT_FALSE(plate.Overlaps(outline));
        EXPECT_FALSE(plate.Overlaps(size));
        for (const char* other : {"ViewingDistance", "MountingHeight", "WallFit"}) {
            if (other != std::string(name)) {
                EXPECT_FALSE(plate.Overlaps(PlateOnScreen(other))) << other;
            }
        }
    }
    EXPECT_LT(PlateOnScreen("ViewingDistance").YMax(), PlateOnScreen("WallFit").YMin())
        << "the distance nearest the set";
}

TEST_F(GuidanceTest, OutOfSightTheSetTakesItsGuidanceAlong) {
    HangOnWall(3, 5);
    const Engine::GameObject& guidance = Find("TVHolder/TVVisuals/Anchor/Guidance");
    ASSERT_TRUE(guidance.ActiveInHierarchy());
    LookFrom({0, 1.4f, 0}, 180, 0);
    NoTouch();
    EXPECT_FALSE(guidance.ActiveInHierarchy()) << "looking away";
    LookFrom({0, 1.4f, 0}, 0, 0);
    NoTouch();
    EXPECT_TRUE(guidance.ActiveInHierarchy());
}

// The screen's centre above the tracked floor, and advice while it is far from a seated viewer's
// eyes (1.0 to 1.2 m); no floor, no advice.
TEST_F(GuidanceTest, TellsHowHighAHungSetsScreenIsAndAdvisesOnIt) {
    struct Case {
        float camera;                // the height the set is hung at
        std::optional<float> floor;  // the tracked floor's height
        const char* advice;          // nullptr: the set suits a seated viewer
    };
    const Case cases[] = {
        {0.5f, 0, "higher"},           {1.1f, 0, nullptr}, {1.35f, 0.2f, nullptr}, {1.9f, 0, "lower"},
        {1.4f, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        HangOnWall(3, 5, c.camera);
        if (c.floor) tracking.planes.push_back(Floor(*c.floor));
        NoTouch();
        EXPECT_EQ(Shown("MountingHeight"), c.floor.has_value());
        if (!c.floor) continue;
        const float centre = Find("TVHolder/TVVisuals/Anchor/Television/Screen").GetTransform().Position().y;
        const double metres = std::lround((centre - *c.floor) * 10) / 10.0;
        const std::string expected =
            c.advice ? fmt::format("Hang it {}: the screen's centre is {:.1f} m up,\neye level seated is about 1.1 m",
                                   c.advice, metres)
                     : fmt::format("Screen centre {:.1f} m up\nGood for a seated viewer", metres);
        EXPECT_EQ(Label("MountingHeight").GetText(), expected);
    }

    tracking.planes.clear();
    StandOn(Floor());
    EXPECT_FALSE(Shown("MountingHeight")) << "standing";
}

// As the wall-fit warning does: a set wider than the table top tracking has found under it.
TEST_F(GuidanceTest, WarnsWhenAStandingSetIsWiderThanItsTable) {
    struct Case {
        const char* name;
        float tableWidth;
        bool floorFound;
        const char* warning;  // nullptr: none
    };
    const Case cases[] = {
        {"a narrow table", 1.2f, true, "Wider than this table\nSet 1.47 m, table 1.20 m"},
        {"a wide table", 2, true, nullptr},
        {"no floor found: the plane may be the floor", 1.2f, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tracking.planes.clear();
        if (c.floorFound) tracking.planes.push_back(Floor());
        StandOn(Plane(2, {0, 0.75f, 0.8f}, {0, 1, 0}, {c.tableWidth, 0.6f}, PlaneAlignment::HorizontalUp), 40);
        ASSERT_NEAR(Placed().Position().y, 0.75f, 1e-4f);
        EXPECT_EQ(Shown("TableFit"), c.warning != nullptr);
        if (c.warning) {
            EXPECT_EQ(Label("TableFit").GetText(), c.warning);
        }
    }

    tracking.planes = {Plane(3, {3, 0.75f, 3}, {0, 1, 0}, {1, 1}, PlaneAlignment::HorizontalUp)};
    StandOn(Plane(2, {0, 0, 2}, {0, 1, 0}, {1.2f, 6}, PlaneAlignment::HorizontalUp));
    ASSERT_NEAR(Placed().Position().y, 0, 1e-4f);
    EXPECT_FALSE(Shown("TableFit")) << "the lowest plane is the floor, however narrow";
}

TEST_F(GuidanceTest, WarnsWhenTheSetIsWiderThanItsWall) {
    HangOnWall(3, 1.2f);
    EXPECT_TRUE(Shown("WallFit"));
    EXPECT_EQ(Label("WallFit").GetText(), "Wider than this wall\nSet 1.47 m, wall 1.20 m");

    // The wall turns out wider as tracking finds more of it.
    tracking.planes[0] = Plane(1, {0, 1.4f, 3}, {0, 0, -1}, {1.4f, 2.7f}, PlaneAlignment::Vertical);
    NoTouch();
    EXPECT_EQ(Label("WallFit").GetText(), "Wider than this wall\nSet 1.47 m, wall 1.40 m");
    tracking.planes[0] = Plane(1, {0, 1.4f, 3}, {0, 0, -1}, {3, 2.7f}, PlaneAlignment::Vertical);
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
