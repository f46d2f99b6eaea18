/*
 * Draws a small room into a software target and reads pixels back to check what the camera shows,
 * then checks the lighting calculation on its own. The fixture keeps one picture, one backend and
 * one target through a test, so repeated draws exercise whatever the picture retains between
 * frames. The room's drawn materials give off their own colour, which lets the pixel tests expect
 * fixed values without working out any light. The lighting tests need no picture: they ask for the
 * light at a point with a given normal and compare places with one another or with the ambient
 * level.
 */
#include "engine/render/SoftwareBackend.h"
#include "sim/room/RoomLighting.h"
#include "sim/room/RoomPicture.h"
#include "tests/render/ScreenPixels.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Sim::Testing {
namespace {

constexpr float FieldOfView = 64;
// The same bytes that PictureRoom divides by 255 for its background, so background pixels can be
// compared with no tolerance.
constexpr Engine::Rgba8 Background{26, 51, 77, 255};

// One emissive plain material (its colour, give or take its faint mottling) and one lit.
VirtualRoom PictureRoom() {
    VirtualRoom room;
    room.background = {26 / 255.0f, 51 / 255.0f, 77 / 255.0f};
    room.materials = {{"red", {0.8f, 0.1f, 0.1f}, RoomPattern::Plain, true},
                      {"green", {0.1f, 0.8f, 0.1f}, RoomPattern::Plain, true},
                      {"paint", {0.8f, 0.8f, 0.8f}, RoomPattern::Plain, false}};
    // The panel spans x 0.25 to 0.75 and stands a metre in front of the wall, so the ray straight
    // ahead passes it and meets the wall.
    room.surfaces = {MakeSurface("Wall", {0, 1.4f, 3}, {0, 0, -1}, {2, 2}, 0),
                     MakeSurface("Panel", {0.5f, 1.4f, 2}, {0, 0, -1}, {0.5f, 0.5f}, 1)};
    return room;
}

class RoomPictureTest : public testing::Test {
protected:
    Engine::Rgba8 Pixel(int x, int y) { return Engine::ScreenPixel(backend.Read(*target), x, y); }

    void Draw(const CameraPlacement& placement) { Draw(placement, *target); }
    // The target has to be begun before the picture is drawn into it; going through here keeps
    // that order for both overloads.
    void Draw(const CameraPlacement& placement, Engine::DrawTarget& into) {
        backend.Begin(into);
        picture.Draw(placement.ToPose(), FieldOfView, backend, into);
    }
    Engine::FrameBuffer& Buffer() { return Engine::SoftwareBackend::Own(*target).Buffer(); }

    RoomPicture picture{PictureRoom()};
    Engine::SoftwareBackend backend;
    // Declared after the backend because members are initialised in order and the backend creates
    // it. At 40 x 80 the middle pixel is (20, 40).
    std::unique_ptr<Engine::DrawTarget> target = backend.CreateTarget(40, 80, Engine::TargetDepth::Kept);
};

void ExpectColour(Engine::Rgba8 got, Engine::Rgba8 expected, int tolerance) {
    EXPECT_NEAR(got.r, expected.r, tolerance);
    EXPECT_NEAR(got.g, expected.g, tolerance);
    EXPECT_NEAR(got.b, expected.b, tolerance);
    EXPECT_EQ(got.a, 255);
}

TEST_F(RoomPictureTest, ShowsWhatIsAheadNearestInFrontAndTheBackgroundElsewhere) {
    Draw({});
    // The red material's 0.8 and 0.1 become 204 and 26 out of 255; the tolerance of 12 leaves room
    // for the mottling.
    ExpectColour(Pixel(20, 40), {204, 26, 26, 255}, 12);  // the wall, straight ahead
    // The panel, half a metre to the right at 2 m: a quarter of the half-width further right.
    const float halfWidthAt2m = 2.0f * std::tan(glm::radians(32.0f)) * 0.5f;
    // The half-width at 2 m is 2 x tan 32° x 0.5, about 0.625 m, the last factor being the
    // target's 40:80 shape. Half a metre is then 0.8 of it, or 16 of 20 pixels, which gives column
    // 36.
    const int panelX = 20 + static_cast<int>(0.5f / halfWidthAt2m * 20.0f);
    ExpectColour(Pixel(panelX, 40), {26, 204, 26, 255}, 12);
    // Above and below the 2 m wall there is nothing.
    ExpectColour(Pixel(20, 79), Background, 0);
    // At 3 m the view reaches about 1.87 m up and down while the wall reaches 1 m, so it covers
    // some 21 rows either side of the middle and leaves the edge rows bare.
    ExpectColour(Pixel(20, 0), Background, 0);
}

TEST_F(RoomPictureTest, ASurfaceSeenFromBehindIsNotDrawn) {
    // From z = 4, turned round, the wall at z = 3 lies straight ahead, but its normal points the
    // same way as the camera looks.
    Draw({{0, 1.4f, 4}, 180, 0, 0});
    for (int y = 0; y < 80; y += 8) {
        for (int x = 0; x < 40; x += 8) ExpectColour(Pixel(x, y), Background, 0);
    }
}

TEST_F(RoomPictureTest, LeavesTheTargetsDepthAlone) {
    // 0.25 is exact as a float, so the plain comparison below catches a write to any depth value,
    // whether by beginning the target or by drawing.
    Buffer().ClearDepth(0.25f);
    Draw({});
    const auto depth = Buffer().DepthValues();
    EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](float d) { return d == 0.25f; }));
}

TEST_F(RoomPictureTest, APhoneHeldStillGetsTheSamePictureAndAMovedOneANewOne) {
    Draw({});
    const Engine::Picture first = Buffer().Pixels();
    // Without wiping the target, a second draw that wrote nothing would pass as well.
    Buffer().Clear(Engine::Color::Black());
    Draw({});
    EXPECT_EQ(Buffer().Pixels(), first);
    // The wall's right end lies at atan(1/3), about 18°, and the panel's at about 21°, so a turn
    // of 25° puts both left of the middle.
    Draw({{0, 1.4f, 0}, 25, 0, 0});
    EXPECT_FALSE(Buffer().Pixels() == first);
    // Turned past the wall's right end.
    ExpectColour(Pixel(20, 40), Background, 0);
}

TEST_F(RoomPictureTest, ATargetOfAnotherSizeGetsAPictureOfItsSize) {
    const auto small = backend.CreateTarget(10, 20, Engine::TargetDepth::Kept);
    Draw({});
    // Drawing large, small, then large again shows that a picture made for one size is not reused
    // for the other, in either direction.
    Draw({}, *small);
    ExpectColour(Engine::ScreenPixel(backend.Read(*small), 5, 10), {204, 26, 26, 255}, 12);
    ExpectColour(Engine::ScreenPixel(backend.Read(*small), 5, 19), Background, 0);
    Draw({});
    ExpectColour(Pixel(20, 40), {204, 26, 26, 255}, 12);
}

TEST(RoomLightingTest, LightFallsOffWithDistanceAndIsBlockedByWhatStandsInItsWay) {
    VirtualRoom room;
    room.ambient = 0.3f;
    room.lights = {{{0, 2, 0}, Engine::Color::White(), 1.0f, 1.5f, 0.05f}};
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {10, 10}, 0)};
    room.materials = {{"paint", Engine::Color::White(), RoomPattern::Plain, false}};
    room.boxes = {{"Table", {0.5f, 0.75f, 0}, {2, 0.05f, 2}, 0}};  // x -0.5 to 1.5, under the lamp
    const RoomLighting lighting(room);
    // The line from here to the lamp crosses the table's height at about x = -0.6, just clear of
    // its edge at -0.5. From x = 1 it crosses at about 0.6, inside the top.
    const float near = lighting.At({-1, 0, 0}, {0, 1, 0}).r;
    const float far = lighting.At({-3, 0, 0}, {0, 1, 0}).r;
    const float underTable = lighting.At({1, 0, 0}, {0, 1, 0}).r;
    EXPECT_GT(near, far);
    // This point is about 3.6 m from the lamp, well past its reach of 1.5, so reach must not act
    // as a hard cut-off.
    EXPECT_GT(far, room.ambient);
    EXPECT_NEAR(underTable, room.ambient, 1e-4f) << "the table top hides the whole lamp";
    // Facing away from every light: ambient alone, and nothing near to dim it.
    EXPECT_NEAR(lighting.At({0, 3, 0}, {0, 1, 0}).r, room.ambient, 1e-5f);
}

TEST(RoomLightingTest, CornersAreDarkerThanOpenWall) {
    VirtualRoom room;
    room.ambient = 0.5f;
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {4, 4}, 0),
                     MakeSurface("Wall", {0, 1.5f, 2}, {0, 0, -1}, {4, 3}, 0)};
    room.materials = {{"paint", Engine::Color::White(), RoomPattern::Plain, false}};
    const RoomLighting lighting(room);
    const float open = lighting.At({0, 1.5f, 2}, {0, 0, -1}).r;
    // Two centimetres above the floor, with no lamp in the room, the floor's nearness is what
    // takes the light away: the result must fall below 0.4 from 0.5.
    const float atTheFloor = lighting.At({0, 0.02f, 2}, {0, 0, -1}).r;
    EXPECT_NEAR(open, 0.5f, 1e-5f);
    EXPECT_LT(atTheFloor, open * 0.8f);
}

}  // namespace
}  // namespace Sim::Testing
