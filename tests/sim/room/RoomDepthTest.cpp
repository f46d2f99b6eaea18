/*
 * Checks the coarse depth image measured from a simulated room: its size and orientation, its
 * distances and confidence, and the mapping from screen points to image points. The expected
 * values come from geometry worked out by hand, with the eye 1.4 m up, looking along +z.
 * PixelToward turns a camera direction into the pixel to read, using the same CameraFrame the
 * image was made with. The parameterised test goes the other way, from a spot on the wall through
 * the screen and the image back to the wall.
 */
#include "sim/room/RoomDepth.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Sim::Testing {
namespace {

// The field of view along the longer side of the image, in degrees; half of it is the 32 degrees
// used for the bottom row below.
constexpr float LongSide = 64;

// A floor, a 4 m wide wall 3 m ahead, no ceiling, and a 0.4 m box hanging 1.3 m ahead, right of
// the middle and a little below the eye.
VirtualRoom DepthRoom() {
    VirtualRoom room;
    room.materials = {{"paint", {0.8f, 0.8f, 0.8f}}};
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {4, 8}, 0),
                     MakeSurface("Wall", {0, 1.5f, 3}, {0, 0, -1}, {4, 3}, 0)};
    // The box is centred at z = 1.5 and 0.4 m deep, so its front is at z = 1.3. It spans x from
    // 0.1 to 0.5, which leaves the middle column clear.
    room.boxes = {{"Shelf", {0.3f, 1.2f, 1.5f}, glm::vec3(0.4f), 0}};
    return room;
}

// The pixel of `image` whose middle looks along the camera direction `view` (camera axes).
glm::ivec2 PixelToward(const CameraFrame& frame, const Engine::DepthImage& image, const glm::vec3& view) {
    // Dividing by z gives tangents, and the corner's tangents scale them to shares of the image,
    // with y turned over because rows count downward. For a view 0.4 up in portrait, 0.5 - 0.5 *
    // 0.4 / 0.625 is 0.18, and 0.18 * 160 rows gives row 28. The direction must point forward and
    // lie inside the frame, or the pixel falls outside the image.
    const glm::vec3 corner = frame.Through({0, 0});  // (-tan x, +tan y, 1)
    const glm::vec2 share(0.5f + 0.5f * view.x / view.z / -corner.x, 0.5f - 0.5f * view.y / view.z / corner.y);
    return {static_cast<int>(share.x * static_cast<float>(image.Width())),
            static_cast<int>(share.y * static_cast<float>(image.Height()))};
}

class RoomDepthTest : public testing::Test {
protected:
    const Engine::DepthImage& From(const CameraPlacement& placement) { return depth.From(placement.ToPose(), frame); }

    VirtualRoom room = DepthRoom();
    // Built from the room, so the room has to be declared first.
    RoomDepth depth{room};
    CameraFrame frame{1080, 2340, LongSide};
};

TEST_F(RoomDepthTest, IsCoarseAndHeldAsTheScreenIs) {
    const Engine::DepthImage& portrait = From({});
    EXPECT_EQ(portrait.Width(), 120);
    EXPECT_EQ(portrait.Height(), 160);
    // From hands out a reference, not a copy, so the portrait is checked in full before the frame
    // is swapped and From is called again.
    frame = CameraFrame(2340, 1080, LongSide);
    const Engine::DepthImage& landscape = From({});
    EXPECT_EQ(landscape.Width(), 160);
    EXPECT_EQ(landscape.Height(), 120);
}

TEST_F(RoomDepthTest, MeasuresMetresAlongTheViewNotAlongTheRay) {
    const Engine::DepthImage& image = From({});
    // Along the ray these points are farther off: toward (0.3, 0.4, 1) the wall is 3 * 1.118 =
    // 3.35 m away, yet the image must still say 3.
    for (const glm::vec3 view : {glm::vec3(0, 0.1f, 1), glm::vec3(-0.4f, 0.1f, 1), glm::vec3(0.3f, 0.4f, 1)}) {
        const glm::ivec2 pixel = PixelToward(frame, image, view);
        EXPECT_NEAR(image.At(pixel.x, pixel.y).metres, 3.0f, 1e-4f) << "the wall, toward " << view.x << ", " << view.y;
        EXPECT_FLOAT_EQ(image.At(pixel.x, pixel.y).confidence, 1.0f);
    }
}

TEST_F(RoomDepthTest, FurnitureAndFloorAreMeasuredAndNothingWhereTheRoomEnds) {
    const Engine::DepthImage& image = From({});
    const glm::ivec2 shelf = PixelToward(frame, image, {0.3f / 1.3f, -0.2f / 1.3f, 1});
    EXPECT_NEAR(image.At(shelf.x, shelf.y).metres, 1.3f, 1e-4f);
    EXPECT_FLOAT_EQ(image.At(shelf.x, shelf.y).confidence, 1.0f) << "its front, seen face on";
    // The bottom row looks down 32 degrees less half a pixel, at the floor 1.4 m below.
    const float down = std::tan(glm::radians(32.0f)) * (1.0f - 1.0f / 160.0f);
    // The middle of the last of 160 rows lies 79.5 / 80 of the way to the edge, which makes the
    // slope about 0.621 and the distance 1.4 / 0.621, or 2.25 m.
    EXPECT_NEAR(image.At(60, 159).metres, 1.4f / down, 1e-3f);
    // Above the 3 m wall there is no ceiling.
    EXPECT_EQ(image.At(60, 0).metres, 0.0f);
    // Zero metres stands for no measurement and comes with zero confidence. This row passes the
    // wall's plane at about 3.26 m, above its top.
    EXPECT_EQ(image.At(60, 0).confidence, 0.0f);
}

TEST_F(RoomDepthTest, IsLessSureOfSurfacesSeenEdgeOnAndMeasuresNothingBeyondItsRange) {
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {40, 40}, 0)};
    room.boxes.clear();
    // A new RoomDepth is built from the changed room, as the fixture's was built before the
    // change.
    RoomDepth open(room);
    const Engine::DepthImage& image = open.From(CameraPlacement{}.ToPose(), frame);
    // Above any confidence expected here, so the first comparison passes and the later ones check
    // that it never rises.
    float lastConfidence = 2;
    // The floor is met at 1.4 / down: 2.33 m, 4.67 m and 7 m. All three must be measured, which
    // puts the end of the range between 7 m and the 9.3 m tried last.
    for (const float down : {0.6f, 0.3f, 0.2f}) {
        const glm::ivec2 pixel = PixelToward(frame, image, {0, -down, 1});
        const Engine::DepthImage::Sample sample = image.At(pixel.x, pixel.y);
        EXPECT_GT(sample.metres, 0.0f);
        EXPECT_LE(sample.confidence, lastConfidence) << "looking down " << down;
        lastConfidence = sample.confidence;
    }
    EXPECT_LT(lastConfidence, 1.0f);
    const glm::ivec2 far = PixelToward(frame, image, {0, -0.15f, 1});  // the floor at 9.3 m
    EXPECT_EQ(image.At(far.x, far.y).metres, 0.0f);
}

struct ScreenShape {
    int width;
    int height;
};

class DepthMappingTest : public testing::TestWithParam<ScreenShape> {};

// A point of the wall where the screen shows it is where the image shows it.
TEST_P(DepthMappingTest, TakesAScreenPointToTheImagePointShowingTheSameSpot) {
    const CameraFrame frame(GetParam().width, GetParam().height, LongSide);
    const VirtualRoom room = DepthRoom();
    RoomDepth depth(room);
    const Engine::DepthImage& image = depth.From(CameraPlacement{}.ToPose(), frame);
    const float tanHalf = std::tan(glm::radians(frame.ScreenFieldOfView()) * 0.5f);
    const float aspect = static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height);
    // All three spots have x at or below 0, so the box to the right does not hide them.
    for (const glm::vec2 onWall : {glm::vec2(0, 1.4f), glm::vec2(-1.1f, 2.0f), glm::vec2(-0.9f, 0.8f)}) {
        const glm::vec2 offset(onWall.x / 3.0f, (onWall.y - 1.4f) / 3.0f);
        // The screen's y counts upward here while image rows count downward, so ImagePointOf has
        // to turn it over. The field of view is the vertical one, which is why x is also divided
        // by the aspect.
        const glm::vec2 screen(0.5f + 0.5f * offset.x / (tanHalf * aspect), 0.5f + 0.5f * offset.y / tanHalf);
        if (screen.x < 0 || screen.x > 1 || screen.y < 0 || screen.y > 1) continue;  // off a landscape screen
        const glm::vec2 point = image.ImagePointOf(screen);
        const glm::vec3 view =
            frame.Through(point / glm::vec2(static_cast<float>(image.Width()), static_cast<float>(image.Height())));
        // The view has z = 1, so multiplying by the wall's 3 m gives metres on the wall, and
        // adding the eye height gives y.
        EXPECT_NEAR(view.x * 3.0f, onWall.x, 1e-4f);
        EXPECT_NEAR(view.y * 3.0f + 1.4f, onWall.y, 1e-4f);
        EXPECT_NEAR(image.At(static_cast<int>(point.x), static_cast<int>(point.y)).metres, 3.0f, 1e-4f);
    }
}

// A tall and a wide phone, a screen of the portrait image's own 3:4 shape, and a square, where
// neither side is the longer.
INSTANTIATE_TEST_SUITE_P(Shapes, DepthMappingTest,
                         testing::Values(ScreenShape{1080, 2340}, ScreenShape{2340, 1080}, ScreenShape{750, 1000},
                                         ScreenShape{1000, 1000}));

}  // namespace
}  // namespace Sim::Testing
