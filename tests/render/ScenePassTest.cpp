/*
 * Draws small 3D scenes and checks single pixels against colours and positions worked out by hand.
 * Fixtures build on each other: the base one makes cameras and shapes, and others add a camera
 * drawing into a texture, text labels, and a camera feed with known depth and light. Tests place
 * objects and then read a pixel, which draws the scene as it stands at that moment. Tables of
 * cases clear the scene before each entry, since a camera left over would draw as well. Expected
 * brightness comes from ScenePass::Lambert, so these tests check which normal is used and not the
 * light's formula.
 */
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthImage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/render/WorldText.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Testing {
namespace {

// The feed is opaque black and the shapes are not, so a pixel unlike this one means that something
// was drawn there.
constexpr Rgba8 Feed = RenderWorld::FeedPixel;

// White lit by the fixed light on a face with this outward normal.
Rgba8 LitWhite(const glm::vec3& normal) {
    // Rounds to the nearest byte: a level of 0.5 gives 127.5 and so 128. The level has to lie
    // between 0 and 1 to fit.
    const auto level = static_cast<std::uint8_t>(std::lround(255 * ScenePass::Lambert(normal)));
    return {level, level, level, 255};
}

// A 40 x 80 screen seen by a camera at the origin looking along +z with a 60 degree field of view:
// a unit box 5 m ahead covers about 7 pixels around the screen's centre (20, 40) each way.
class ScenePassTest : public RenderFixture {
protected:
    // Angles are in degrees: a yaw of 90 looks along +x, and a pitch of 90 looks straight down.
    Camera& MakeCamera(const glm::vec3& position = {0, 0, 0}, const glm::vec3& euler = {0, 0, 0},
                       const std::string& name = "Camera") {
        GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    // Returns the renderer, so that a test can go on to turn the shape, texture it or make it
    // emissive.
    MeshRenderer& MakeShape(MeshKind kind, const glm::vec3& position, const Color& color = Color::White(),
                            const glm::vec3& size = {1, 1, 1}) {
        GameObject& object = scene.CreateObject("Shape");
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.SetMesh(kind);
        mesh.SetSize(size);
        mesh.SetColor(color);
        return mesh;
    }
};

// Half the screen's height is 40 pixels and half the field of view 30 degrees, so a metre at
// distance d covers 40 / tan(30 degrees) / d, or about 69 / d pixels. One metre to the right at 5
// m is about 14 pixels, which puts that box's centre near x = 34 and the pixel at 33 inside it.
// From 10 m the box reaches less than 4 pixels from the centre, so 45 is already outside.
TEST_F(ScenePassTest, ABoxShowsWhereTheCameraSeesIt) {
    struct Case {
        const char* name;
        glm::vec3 cameraPosition, cameraEuler, boxPosition;
        int insideX, insideY;    // a pixel the box covers
        int outsideX, outsideY;  // one it does not
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, 20, 40, 20, 50},
        {"to the right (+x is right on screen)", {0, 0, 0}, {0, 0, 0}, {1, 0, 5}, 33, 40, 20, 40},
        {"above (+y is up on screen)", {0, 0, 0}, {0, 0, 0}, {0, 1, 5}, 20, 55, 20, 40},
        {"camera turned right by 90 degrees", {0, 0, 0}, {0, 90, 0}, {5, 0, 0}, 20, 40, 20, 50},
        {"camera moved back", {0, 0, -5}, {0, 0, 0}, {0, 0, 5}, 20, 40, 20, 45},
        {"behind the camera: nothing", {0, 0, 0}, {0, 180, 0}, {0, 0, 5}, -1, -1, 20, 40},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera(c.cameraPosition, c.cameraEuler);
        MakeShape(MeshKind::Box, c.boxPosition);
        // A negative x marks a case in which nothing is visible, with no inside pixel to look at.
        if (c.insideX >= 0) {
            EXPECT_NE(Pixel(c.insideX, c.insideY), Feed) << c.name;
        }
        EXPECT_EQ(Pixel(c.outsideX, c.outsideY), Feed) << c.name;
    }
}

TEST_F(ScenePassTest, TheNearerShapeHidesTheFartherWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        ClearScene();
        MakeCamera();
        const Color red(1, 0, 0), blue(0, 0, 1);
        if (nearFirst) MakeShape(MeshKind::Box, {0, 0, 5}, red);
        // Its front is 7.5 m away and 4 m wide, so it reaches about 18 pixels from the centre. The
        // near box reaches not quite 8, which leaves the pixel 12 above the centre to the far one.
        MakeShape(MeshKind::Box, {0, 0, 8}, blue, {4, 4, 1});
        if (!nearFirst) MakeShape(MeshKind::Box, {0, 0, 5}, red);
        const Rgba8 centre = Pixel(20, 40), aside = Pixel(20, 52);
        const std::string name = nearFirst ? "near box created first" : "near box created last";
        // Only the presence of each colour is checked, as its strength depends on the light.
        EXPECT_GT(centre.r, 0) << name;
        EXPECT_EQ(centre.b, 0) << name;
        EXPECT_EQ(aside.r, 0) << name << ": the far box shows around the near one";
        EXPECT_GT(aside.b, 0) << name;
    }
}

TEST_F(ScenePassTest, FacesAreLitByTheirNormalInTheWorld) {
    struct Case {
        const char* name;
        MeshKind kind;
        glm::vec3 shapeEuler;
        glm::vec3 cameraPosition, cameraEuler;
        // The normal in world space, after the shape's turn. For the box turned half round, the
        // face in view points along +z in the box's own space but along -z in the world, so
        // lighting by the unturned normal would give the wrong level.
        glm::vec3 seenNormal;
    };
    const Case cases[] = {
        {"box front", MeshKind::Box, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, -1}},
        {"box turned half round: its back faces the camera",
         MeshKind::Box,
         {0, 180, 0},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, -1}},
        {"plane seen from above", MeshKind::Plane, {0, 0, 0}, {0, 10, 5}, {90, 0, 0}, {0, 1, 0}},
        {"quad turned sideways, away from the light", MeshKind::Quad, {0, 90, 0}, {-5, 0, 5}, {0, 90, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera(c.cameraPosition, c.cameraEuler);
        // A size of 2 keeps the shape well over the centre pixel.
        MakeShape(c.kind, {0, 0, 5}, Color::White(), {2, 2, 2}).GetTransform().SetEulerAngles(c.shapeEuler);
        ExpectNear(Pixel(20, 40), LitWhite(c.seenNormal), 1, c.name);
    }
}

// A screen showing a picture shines by itself, whichever way it faces the light.
TEST_F(ScenePassTest, AnEmissiveShapeShowsItsColourUnlit) {
    for (const float yaw : {0.0f, 90.0f}) {
        ClearScene();
        // The camera circles the quad at 5 m so that it always sees the front: a yaw of 0 puts it
        // at the origin, and 90 at (-5, 0, 5) looking along +x.
        MakeCamera({-5 * std::sin(glm::radians(yaw)), 0, 5 - 5 * std::cos(glm::radians(yaw))}, {0, yaw, 0});
        MeshRenderer& screen = MakeShape(MeshKind::Quad, {0, 0, 5}, Color(0.8f, 0.4f, 0.2f), {2, 2, 2});
        screen.GetTransform().SetEulerAngles({0, yaw, 0});
        screen.SetEmissive(true);
        // The colour times 255 with no light applied: 0.8 gives 204, 0.4 gives 102 and 0.2 gives
        // 51.
        ExpectNear(Pixel(20, 40), Rgba8{204, 102, 51, 255}, 1, yaw == 0 ? "facing the light" : "turned from it");
    }
}

TEST_F(ScenePassTest, QuadsAndPlanesShowOnlyTheirFront) {
    struct Case {
        const char* name;
        MeshKind kind;
        glm::vec3 cameraPosition, cameraEuler;
        bool seen;
    };
    const Case cases[] = {
        {"quad from the front (-z side)", MeshKind::Quad, {0, 0, 0}, {0, 0, 0}, true},
        {"quad from behind", MeshKind::Quad, {0, 0, 10}, {0, 180, 0}, false},
        {"plane from above", MeshKind::Plane, {0, 5, 5}, {90, 0, 0}, true},
        {"plane from below", MeshKind::Plane, {0, -5, 5}, {-90, 0, 0}, false},
    };
    for (const Case& c : cases) {
        ClearScene();
        MakeCamera(c.cameraPosition, c.cameraEuler);
        MakeShape(c.kind, {0, 0, 5});
        // One comparison serves both outcomes: the pixel must differ from the feed exactly when
        // the case says the shape is seen.
        EXPECT_EQ(Pixel(20, 40) != Feed, c.seen) << c.name;
    }
}

TEST_F(ScenePassTest, ATexturedQuadShowsItsPictureUpright) {
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    auto picture = std::make_shared<Picture>(4, 4);
    // Row 0 is the picture's top row, so a picture drawn upside down or mirrored would put the
    // wrong colours in the checks below.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool top = y < 2, left = x < 2;
            picture->SetPixel(x, y,
                              top ? (left ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255})
                                  : (left ? Rgba8{0, 0, 255, 255} : Rgba8{255, 255, 255, 255}));
        }
    }
    MakeCamera();
    MakeShape(MeshKind::Quad, {0, 0, 2}).SetTexture(picture);
    // The quad covers about x 3..37 and y 23..57.
    const Rgba8 lit = LitWhite({0, 0, -1});
    // The light scales the picture's colours, so a full channel comes out at the level of lit
    // white. Each pixel looked at is 8 from the quad's centre lines, and a picture pixel is nearly
    // 9 wide, so filtering does not mix neighbouring quadrants here.
    ExpectNear(Pixel(12, 48), {lit.r, 0, 0, 255}, 2, "top left");
    ExpectNear(Pixel(28, 48), {0, lit.g, 0, 255}, 2, "top right");
    ExpectNear(Pixel(12, 32), {0, 0, lit.b, 255}, 2, "bottom left");
    ExpectNear(Pixel(28, 32), lit, 2, "bottom right");
}

TEST_F(ScenePassTest, TranslucentShapesBlendOverWhatIsBehind) {
    MakeCamera();
    MakeShape(MeshKind::Box, {0, 0, 8}, Color(0, 0, 1), {6, 6, 1});
    // Half of the quad's red and half of the box's blue must remain. An opaque quad would leave no
    // blue, and a quad drawn before the box and painted over would leave no red.
    MakeShape(MeshKind::Quad, {0, 0, 4}, Color(1, 0, 0, 0.5f));
    const Rgba8 centre = Pixel(20, 40);
    EXPECT_GT(centre.r, 60);
    EXPECT_GT(centre.b, 60);
}

// The background camera is created first in both cases, so only the depth values can change the
// order of drawing.
TEST_F(ScenePassTest, CamerasDrawInDepthOrderAndClearAsTheySay) {
    // The background camera looks away from the box, so it only clears.
    struct Case {
        const char* name;
        float solidDepth, overlayDepth;
        Rgba8 centre, corner;
    };
    const Rgba8 blue{0, 0, 255, 255};
    const Case cases[] = {
        {"overlay drawn after the background camera", 0, 1, LitWhite({0, 0, -1}), blue},
        {"background camera drawn last wipes the overlay", 1, 0, blue, blue},
    };
    for (const Case& c : cases) {
        ClearScene();
        Camera& solid = MakeCamera({0, 0, 0}, {0, 180, 0}, "Background");
        solid.SetClearFlags(CameraClearFlags::SolidColor);
        solid.SetBackgroundColor(Color(0, 0, 1));
        solid.SetDepth(c.solidDepth);
        Camera& overlay = MakeCamera({0, 0, 0}, {0, 0, 0}, "Overlay");
        // Keeps the colours already on the screen, which is why the corner stays blue around the
        // box.
        overlay.SetClearFlags(CameraClearFlags::DepthOnly);
        overlay.SetDepth(c.overlayDepth);
        MakeShape(MeshKind::Box, {0, 0, 5});
        ExpectNear(Pixel(20, 40), c.centre, 1, c.name);
        EXPECT_EQ(Pixel(1, 1), c.corner) << c.name;
    }
}

TEST_F(ScenePassTest, WithoutCamerasTheScreenShowsTheFeed) {
    feed.SetColor(Color(0, 1, 0));
    // Stands where a camera at the origin would see it, to show that a shape alone draws nothing.
    MakeShape(MeshKind::Box, {0, 0, 5});
    EXPECT_EQ(Pixel(20, 40), (Rgba8{0, 255, 0, 255}));
}

class RenderTextureTest : public ScenePassTest {
protected:
    // A camera that draws a green background and the box ahead into a 16 x 8 texture.
    RenderTextureTest() {
        // The camera's object is the first one made in the scene, and later tests rely on that
        // when they fetch it as the front root.
        Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0}, "Capture");
        camera.SetTargetTexture(texture);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(Color(0, 1, 0));
        box = &MakeShape(MeshKind::Box, {0, 0, 5});
    }

    // Members are initialised before the constructor's body runs, so the texture exists when the
    // camera is given it.
    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>(16, 8);
    MeshRenderer* box = nullptr;
};

TEST_F(RenderTextureTest, ACameraDrawsIntoItsTextureAndReadsBackAsRgb) {
    const Picture picture = texture->ReadPixels(TextureFormat::RGB24);
    ASSERT_EQ(picture.Width(), 16);
    ASSERT_EQ(picture.Height(), 8);
    // The two opposite corners show that the background fills the whole texture.
    EXPECT_EQ(picture.GetPixel(0, 0), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(picture.GetPixel(15, 7), (Rgba8{0, 255, 0, 255}));
    // At this size the box reaches only about 0.8 pixels from the middle. The centre of pixel (8,
    // 4) is half a pixel from it each way, so it is still fully inside.
    ExpectNear(picture.GetPixel(8, 4), LitWhite({0, 0, -1}), 1, "the box in the middle");
    EXPECT_EQ(Pixel(20, 40), Feed) << "a camera with a texture leaves the screen alone";
}

TEST_F(RenderTextureTest, AReadInALaterFrameSeesTheSceneAsItIsThen) {
    ExpectNear(texture->ReadPixels().GetPixel(8, 4), LitWhite({0, 0, -1}), 1, "before");
    // Only the object is switched off; the texture and its camera stay as they were.
    box->GetGameObject().SetActive(false);
    loop.RunFrame();
    EXPECT_EQ(texture->ReadPixels().GetPixel(8, 4), (Rgba8{0, 255, 0, 255})) << "after the box went";
}

TEST_F(RenderTextureTest, RgbaReadsGiveStraightAlpha) {
    texture->SetSize(4, 4);
    // Leaves only the half transparent background in the picture.
    box->SetEnabled(false);
    scene.Roots().front()->GetComponent<Camera>()->SetBackgroundColor(Color(1, 0, 0, 0.5f));
    // Straight alpha keeps red at 255 beside an alpha of 128; multiplied in, red would be 128 as
    // well. Without an alpha channel the colour is laid over black, so 255 times 0.5 gives 128 and
    // the pixel is opaque.
    ExpectNear(texture->ReadPixels(TextureFormat::RGBA32).GetPixel(1, 1), {255, 0, 0, 128}, 1, "RGBA");
    ExpectNear(texture->ReadPixels(TextureFormat::RGB24).GetPixel(1, 1), {128, 0, 0, 255}, 1, "RGB: over black");
}

// The capture camera's way of leaving the app's guidance out: what lies on a hidden layer is not in
// the texture's picture, while the screen's camera, which hides nothing, still shows it.
TEST_F(RenderTextureTest, ACameraLeavesOutTheLayersItHides) {
    Camera& capture = *scene.Roots().front()->GetComponent<Camera>();
    // Has no target texture, so it draws to the screen.
    MakeCamera({0, 0, 0}, {0, 0, 0}, "Screen");
    box->GetGameObject().SetLayer(3);
    capture.SetHiddenLayers({1, 3});
    EXPECT_EQ(texture->ReadPixels().GetPixel(8, 4), (Rgba8{0, 255, 0, 255})) << "hidden from the texture's camera";
    ExpectNear(Pixel(20, 40), LitWhite({0, 0, -1}), 1, "the screen's camera draws it");
    // Layer 2 lies between the two hidden ones, so hiding must go by the exact numbers and not by
    // a range.
    box->GetGameObject().SetLayer(2);
    ExpectNear(texture->ReadPixels().GetPixel(8, 4), LitWhite({0, 0, -1}), 1, "on a layer the camera shows");

    EXPECT_THROW(capture.SetHiddenLayers({32}), ArgumentError);
    EXPECT_THROW(box->GetGameObject().SetLayer(-1), ArgumentError);
    // The refused call must leave the earlier list as it was.
    EXPECT_EQ(capture.HiddenLayers(), (std::vector<int>{1, 3}));
}

TEST_F(RenderTextureTest, SizesOutsideTheLimitsAreRefused) {
    EXPECT_THROW(texture->SetSize(0, 8), ArgumentError);
    EXPECT_THROW(texture->SetSize(16, RenderTexture::MaxSide + 1), ArgumentError);
    // Still 16, so the refused width of 0 was not stored.
    EXPECT_EQ(texture->Width(), 16);
}

class WorldTextTest : public ScenePassTest {
protected:
    // Yellow has no blue in it, which lets the pixel count tell a label from white and blue
    // shapes.
    WorldText& MakeLabel(const glm::vec3& position, const glm::vec3& euler = {0, 0, 0}) {
        GameObject& object = scene.CreateObject("Label");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        auto& label = object.AddComponent<WorldText>();
        label.SetText("TV");
        label.SetSize(0.5f);
        label.SetColor(Color(1, 1, 0));
        return label;
    }

    // Pixels of the label's yellow, and whether all lie within `radius` of the screen's centre.
    int YellowPixels(int radius, bool& allNearCentre) {
        // Draws once and then scans that picture; calling Pixel for each of the 3200 pixels would
        // ask for a snapshot every time.
        const Picture& frame = render.Snapshot();
        int count = 0;
        allNearCentre = true;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const Rgba8 p = ScreenPixel(frame, x, y);
                // The low bounds for red and green also let in the dim edges of letters blended
                // with black.
                if (p.r > 40 && p.g > 40 && p.b < 20) {
                    ++count;
                    // The area is a square, not a circle. With no yellow pixel at all the flag
                    // stays true, so callers check the count too.
                    allNearCentre = allNearCentre && std::abs(x - 20) <= radius && std::abs(y - 40) <= radius;
                }
            }
        }
        return count;
    }
};

TEST_F(WorldTextTest, ALabelShowsCentredOnItsPositionFacingTheCamera) {
    MakeCamera();
    MakeLabel({0, 0, 3});
    bool nearCentre = false;
    // At 3 m a metre is about 23 pixels, so 12 pixels allow the text about half a metre each way.
    EXPECT_GT(YellowPixels(12, nearCentre), 10);
    EXPECT_TRUE(nearCentre);
}

// The block a label reports is the box its text draws in: what guidance sizes its plates by.
TEST_F(WorldTextTest, ALabelsBlockHoldsItsTextAndGrowsWithItsLinesAndSize) {
    MakeCamera();
    WorldText& label = MakeLabel({0, 0, 3});
    const glm::vec2 block = label.BlockSize();
    ASSERT_GT(block.x, 0);
    ASSERT_GT(block.y, 0);
    // 3 m ahead on this screen a metre is 40 / tan(30 degrees) / 3 pixels.
    const float pixelsPerMetre = 40 / std::tan(glm::radians(30.0f)) / 3;
    bool nearCentre = false;
    // Half the block's longer side in pixels, rounded up, with one more for blended edges. A side
    // of 1 m would be 23.1 pixels, so half is 11.6 and the radius 13.
    EXPECT_GT(
        YellowPixels(static_cast<int>(std::ceil(std::max(block.x, block.y) * pixelsPerMetre / 2)) + 1, nearCentre), 10);
    EXPECT_TRUE(nearCentre) << "drawn outside its block";

    label.SetText("TVTV");
    // Twice the letters give about twice the width; the tolerance leaves room for spacing between
    // them.
    EXPECT_NEAR(label.BlockSize().x, 2 * block.x, block.x * 0.05f);
    label.SetText("TV\nTV");
    // The widest line sets the width, so a second equal line adds only height.
    EXPECT_NEAR(label.BlockSize().x, block.x, 1e-6f);
    EXPECT_NEAR(label.BlockSize().y, 2 * block.y, block.y * 0.1f);
    label.SetText("TV");
    label.SetSize(1.0f);
    // Back to the first text at twice the size of 0.5, so the width doubles almost exactly.
    EXPECT_NEAR(label.BlockSize().x, 2 * block.x, 1e-5f);
    label.SetText("");
    EXPECT_EQ(label.BlockSize(), glm::vec2(0));
}

TEST_F(WorldTextTest, ALabelSeenFromBehindHiddenByAShapeOrOnAHiddenLayerIsNotDrawn) {
    struct Case {
        const char* name;
        glm::vec3 labelEuler;
        bool boxInFront;
        bool layerHidden;
    };
    const Case cases[] = {{"turned away", {0, 180, 0}, false, false},
                          {"behind a box", {0, 0, 0}, true, false},
                          {"on a layer the camera hides", {0, 0, 0}, false, true}};
    for (const Case& c : cases) {
        ClearScene();
        Camera& camera = MakeCamera();
        WorldText& label = MakeLabel({0, 0, 3}, c.labelEuler);
        // Every case uses layer 5, but only the last one hides it, so the layer alone cannot
        // explain the other results.
        label.GetGameObject().SetLayer(5);
        if (c.layerHidden) camera.SetHiddenLayers({5});
        // At 2 m this box reaches past the edges of the screen, so no part of the label can show
        // beside it. It is blue, so it is not counted as yellow.
        if (c.boxInFront) MakeShape(MeshKind::Box, {0, 0, 2}, Color(0, 0, 1), {3, 3, 0.2f});
        bool nearCentre = false;
        // Only the count matters here; the radius has no bearing on it.
        EXPECT_EQ(YellowPixels(40, nearCentre), 0) << c.name;
    }
}

// A camera gone to no finite place (its transform NaN or infinite) sees labels at no finite
// distance, which have no size to be drawn at: it leaves them out, and a camera drawn after it
// still shows the label.
TEST_F(WorldTextTest, ACameraAtNoFinitePlaceLeavesLabelsOutAndTheNextCameraDrawsThem) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::pair<const char*, glm::vec3> places[] = {{"NaN", {0, nan, 0}}, {"infinitely far", {0, 0, -inf}}};
    for (const auto& [name, place] : places) {
        ClearScene();
        // A depth of -1 draws it before the other camera.
        MakeCamera(place, {0, 0, 0}, "Lost").SetDepth(-1);
        // Clears no colours, so anything yellow the lost camera drew by mistake would remain and
        // be counted.
        MakeCamera().SetClearFlags(CameraClearFlags::DepthOnly);
        MakeLabel({0, 0, 3});
        bool nearCentre = false;
        EXPECT_GT(YellowPixels(12, nearCentre), 10) << name;
        EXPECT_TRUE(nearCentre) << name;
    }
}

// The black camera picture of a room whose depth and light the feed knows.
class RoomFeed final : public CameraFeed {
public:
    void Draw(DrawBackend& backend, DrawTarget& target) override { black_.Draw(backend, target); }
    std::optional<std::uint64_t> Revision() const override { return std::nullopt; }
    const DepthImage* Depth() const override { return depth; }
    std::optional<LightEstimate> Light() const override { return light; }

    // Points to an image the test owns; null means that the feed knows no depth.
    const DepthImage* depth = nullptr;
    std::optional<LightEstimate> light;

private:
    SolidColorFeed black_{Color::Black()};
};

// Over the camera picture of a room 2 m away across the whole screen.
class BackdropTest : public WorldTextTest {
protected:
    BackdropTest() {
        // The only cell of the image, so the room is 2 m away wherever it is looked up.
        wall.Set(0, 0, {2.0f, 1.0f});
        // Takes the place of the plain feed set by the base class; both draw black, so Feed still
        // stands for an empty pixel.
        render.Renderer().SetCameraFeed(&room);
    }

    // The matrix takes (x, y) to (x, 1 - y), turning the vertical axis over. With a single cell
    // every position reads the same value.
    DepthImage wall{1, 1, glm::mat3x2(glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1))};
    RoomFeed room;
};

TEST_F(BackdropTest, TheRoomHidesTheShapesBehindItButNeverALabel) {
    room.depth = &wall;
    Camera& camera = MakeCamera();
    MakeShape(MeshKind::Box, {0, 0, 5});
    // Raised 0.6 m, about 14 pixels at 3 m, to leave the centre pixel to the boxes. It is farther
    // away than the room's 2 m, so depth alone would hide it.
    MakeLabel({0, 0.6f, 3});
    EXPECT_EQ(Pixel(20, 40), Feed) << "the box, 5 m away, is behind the room";
    bool nearCentre = false;
    EXPECT_GT(YellowPixels(40, nearCentre), 10) << "the label above it, 3 m away, still shows";
    // Reaches about 5 pixels from the centre, which leaves row 45 just outside it but still within
    // the far box's nearly 8.
    MakeShape(MeshKind::Box, {0, 0, 1.5f}, Color::White(), {0.2f, 0.2f, 0.2f});
    EXPECT_NE(Pixel(20, 40), Feed) << "a box 1.5 m away is in front";
    EXPECT_EQ(Pixel(20, 45), Feed) << "the far box around it is still hidden";
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    // The same black as the feed, so a pixel that differs can only come from the box.
    camera.SetBackgroundColor(Color::Black());
    EXPECT_NE(Pixel(20, 45), Feed) << "over another background nothing hides it";
    // Taken away before the feed is the background again, so that this last check differs from the
    // first only in the missing depth and the small box.
    room.depth = nullptr;
    camera.SetClearFlags(CameraClearFlags::CameraFeed);
    EXPECT_NE(Pixel(20, 45), Feed) << "nor without the room's depth";
}

TEST_F(BackdropTest, ShapesAreLitInTheRoomsLightButWhatShinesByItselfIsNot) {
    room.light = LightEstimate{0.5f, {1.2f, 1.0f, 0.8f}};
    MakeCamera();
    MakeShape(MeshKind::Box, {0, 0, 5});
    // The light's strength of 0.5 scales every channel and its colour then scales each one. If
    // Lambert gave 0.8, lit would be 102 and the pixel 122, 102 and 82.
    const float lit = 255 * ScenePass::Lambert({0, 0, -1}) * 0.5f;
    ExpectNear(Pixel(20, 40),
               Rgba8{static_cast<std::uint8_t>(std::lround(lit * 1.2f)), static_cast<std::uint8_t>(std::lround(lit)),
                     static_cast<std::uint8_t>(std::lround(lit * 0.8f)), 255},
               1, "a white box in half the light, warm");
    // Removes the objects only; the room's light stays set, so the emissive quad is tested under
    // it.
    ClearScene();
    MakeCamera();
    MakeShape(MeshKind::Quad, {0, 0, 5}, Color(0.8f, 0.4f, 0.2f), {2, 2, 2}).SetEmissive(true);
    ExpectNear(Pixel(20, 40), Rgba8{204, 102, 51, 255}, 1, "a picture shining by itself");
}

}  // namespace
}  // namespace Engine::Testing
