#include "engine/render/MeshRasterizer.h"

#include "engine/core/Errors.h"
#include "engine/render/DepthOcclusion.h"
#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr Rgba8 Black{0, 0, 0, 255};

RasterVertex At(float x, float y, float depth = 0.5f, glm::vec2 uv = glm::vec2(0.0f)) {
    return {{x, y}, depth, 1.0f, uv};
}

// A 16 x 12 black screen with depth cleared to the far plane.
class MeshRasterizerTest : public ::testing::Test {
protected:
    MeshRasterizerTest() {
        buffer.Clear(Color::Black());
        buffer.ClearDepth();
    }

    int CountNot(Rgba8 value) const {
        int count = 0;
        for (int y = 0; y < buffer.Height(); ++y)
            for (int x = 0; x < buffer.Width(); ++x) count += ScreenPixel(buffer, x, y) != value;
        return count;
    }

    FrameBuffer buffer{16, 12, FrameBuffer::Depth::Float};
    MeshRasterizer rasterizer{buffer};
};

TEST_F(MeshRasterizerTest, DepthTestKeepsTheNearerTriangleInEitherOrder) {
    const MeshShading red{.color = Color(1, 0, 0)}, blue{.color = Color(0, 0, 1)};
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near drawn first" : "far drawn first");
        buffer.Clear(Color::Black());
        buffer.ClearDepth();
        auto drawNear = [&] { rasterizer.DrawTriangle(At(0, 0, 0.2f), At(0, 12, 0.2f), At(16, 0, 0.2f), red); };
        auto drawFar = [&] { rasterizer.DrawTriangle(At(0, 0, 0.7f), At(0, 12, 0.7f), At(16, 12, 0.7f), blue); };
        if (nearFirst)
            drawNear(), drawFar();
        else
            drawFar(), drawNear();
        EXPECT_EQ(ScreenPixel(buffer, 2, 2), (Rgba8{255, 0, 0, 255}));   // both cover it: near wins
        EXPECT_EQ(ScreenPixel(buffer, 2, 10), (Rgba8{0, 0, 255, 255}));  // only the far one
        EXPECT_FLOAT_EQ(buffer.DepthValues()[(12 - 1 - 2) * 16 + 2], 0.2f);
    }
}

TEST_F(MeshRasterizerTest, TrianglesSharingAnEdgeDrawEachPixelExactlyOnce) {
    // Half-transparent white without depth writes: a pixel drawn twice would come out brighter.
    const MeshShading half{.color = Color(1, 1, 1, 0.5f), .depthWrite = false};
    rasterizer.DrawTriangle(At(2, 2), At(2, 10), At(14, 10), half);
    rasterizer.DrawTriangle(At(2, 2), At(14, 10), At(14, 2), half);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool inside = x >= 2 && x < 14 && y >= 2 && y < 10;
            const Rgba8 pixel = ScreenPixel(buffer, x, y);
            // One layer gives 0.5 * 255 = 127.5, stored as 128. A second layer on the diagonal
            // would give about 191 and a gap would give 0, so one comparison catches both.
            EXPECT_EQ(pixel.r, inside ? 128 : 0) << "at screen (" << x << ", " << y << ")";
        }
    }
}

TEST_F(MeshRasterizerTest, BackCullingDropsCounterClockwiseTriangles) {
    const MeshShading culled{.cull = CullMode::Back};
    rasterizer.DrawTriangle(At(0, 0), At(16, 0), At(0, 12), culled);  // counter-clockwise, y up
    EXPECT_EQ(CountNot(Black), 0);
    rasterizer.DrawTriangle(At(0, 0), At(0, 12), At(16, 0), culled);  // clockwise: front
    EXPECT_GT(CountNot(Black), 0);
    // The clockwise triangle left colour and depth behind; without these clears the last count
    // would pass on old pixels alone.
    buffer.Clear(Color::Black());
    buffer.ClearDepth();
    rasterizer.DrawTriangle(At(0, 0), At(16, 0), At(0, 12), {});  // no culling by default
    EXPECT_GT(CountNot(Black), 0);
}

TEST_F(MeshRasterizerTest, TriangleLargerThanTheBufferIsClippedToIt) {
    // The long edge runs along x + y = 300 and the farthest screen corner only reaches 16 + 12 =
    // 28, so the buffer lies wholly inside and no pixel may stay black.
    rasterizer.DrawTriangle(At(-100, -100), At(-100, 400), At(400, -100), {.color = Color(0, 1, 0)});
    EXPECT_EQ(CountNot({0, 255, 0, 255}), 0);
}

TEST_F(MeshRasterizerTest, TextureCoordinatesStartAtTheImagesBottomLeft) {
    Picture texture(2, 2);
    texture.SetPixel(0, 0, {255, 0, 0, 255});    // top left
    texture.SetPixel(1, 0, {0, 255, 0, 255});    // top right
    texture.SetPixel(0, 1, {0, 0, 255, 255});    // bottom left
    texture.SetPixel(1, 1, {255, 255, 0, 255});  // bottom right
    const MeshShading textured{.texture = &texture};
    const RasterVertex bl = At(0, 0, 0.5f, {0, 0}), tl = At(0, 12, 0.5f, {0, 1});
    const RasterVertex tr = At(16, 12, 0.5f, {1, 1}), br = At(16, 0, 0.5f, {1, 0});
    rasterizer.DrawTriangle(bl, tl, tr, textured);
    rasterizer.DrawTriangle(bl, tr, br, textured);
    EXPECT_EQ(ScreenPixel(buffer, 0, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(ScreenPixel(buffer, 0, 11), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(ScreenPixel(buffer, 15, 11), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(ScreenPixel(buffer, 15, 0), (Rgba8{255, 255, 0, 255}));
}

TEST_F(MeshRasterizerTest, LightAndColourMultiplyTheTexture) {
    const Picture white(1, 1, Rgba8{255, 255, 255, 255});
    rasterizer.DrawTriangle(At(0, 0), At(0, 24), At(32, 0),
                            {.color = Color(1, 0.5f, 0), .texture = &white, .light = 0.5f});
    const Rgba8 pixel = ScreenPixel(buffer, 1, 1);
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.g, 64, 1);
    EXPECT_EQ(pixel.b, 0);
}

// A set's logo stands a millimetre proud of its panel two metres away: a couple of pixels high,
// far from the memory's top row, and nearer by less than 1/50000 of depth. Wherever its corners
// fall between the screen's representable rows, it shows.
TEST(MeshRasterizerDepthTest, ASliverJustInFrontOfASurfaceShowsFarFromTheTopRow) {
    FrameBuffer buffer(80, 2340, FrameBuffer::Depth::Float);
    MeshRasterizer rasterizer(buffer);
    const MeshShading panel{.color = Color(0, 0, 1)}, logo{.color = Color(1, 0, 0)};
    const float panelDepth = 0.975386858f, logoDepth = 0.975373745f;
    // Steps of the finest y the screen holds near row 717, half what memory holds near row 1622.
    const float step = std::ldexp(1.0f, -14);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(testing::Message() << "bottom edge " << k << " steps above 717.3");
        buffer.Clear(Color::Black());
        buffer.ClearDepth();
        rasterizer.DrawTriangle(At(-300, 0, panelDepth), At(-300, 2340, panelDepth), At(400, 2340, panelDepth), panel);
        rasterizer.DrawTriangle(At(-300, 0, panelDepth), At(400, 2340, panelDepth), At(400, 0, panelDepth), panel);
        const float bottom = 717.3f + static_cast<float>(k) * step, top = 719.6f + static_cast<float>(15 - k) * step;
        rasterizer.DrawTriangle(At(11.2f, bottom, logoDepth), At(11.2f, top, logoDepth), At(68.8f, top, logoDepth),
                                logo);
        for (const int x : {20, 40, 60}) EXPECT_EQ(ScreenPixel(buffer, x, 719), (Rgba8{255, 0, 0, 255})) << "x " << x;
        EXPECT_EQ(ScreenPixel(buffer, 40, 721), (Rgba8{0, 0, 255, 255}));
    }
}

TEST(MeshRasterizerSetupTest, BufferWithoutDepthIsRefused) {
    FrameBuffer flat(4, 4);
    EXPECT_THROW(MeshRasterizer{flat}, ArgumentError);
}

// A camera at the origin looking along +z, 90 degrees vertical field of view, square screen.
class ProjectedMeshTest : public ::testing::Test {
protected:
    ProjectedMeshTest() {
        buffer.Clear(Color::Black());
        buffer.ClearDepth();
    }

    glm::mat4 viewProjection = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) *
                               glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    FrameBuffer buffer{32, 32, FrameBuffer::Depth::Float};
    ScreenProjector projector{viewProjection, 32, 32};
};

TEST_F(ProjectedMeshTest, ProjectsLeftHandedWithYUpAndDepthGrowingAway) {
    const auto ahead = projector.WorldToScreen({0, 0, 5});
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->x, 16, 1e-3);
    EXPECT_NEAR(ahead->y, 16, 1e-3);
    // A right-handed view along +z would put this point at x = 8, so 24 also settles the
    // handedness.
    const auto rightUp = projector.WorldToScreen({1, 1, 2});
    ASSERT_TRUE(rightUp.has_value());
    EXPECT_NEAR(rightUp->x, 24, 1e-3);  // tan 45 = 1: half-way to the right edge at x/z = 0.5
    EXPECT_NEAR(rightUp->y, 24, 1e-3);
    EXPECT_LT(projector.WorldToScreen({0, 0, 1})->z, ahead->z);
    EXPECT_NEAR(projector.WorldToScreen({0, 0, 0.1f})->z, 0.0f, 1e-5);
    EXPECT_FALSE(projector.WorldToScreen({0, 0, -1}).has_value());
}

TEST_F(ProjectedMeshTest, TriangleCrossingTheNearPlaneDrawsOnlyItsVisiblePart) {
    // The third floor vertex is behind the eye, where dividing by its negative w would mirror it
    // to the wrong side. That is why the vertices are handed over in clip space, still undivided.
    MeshRasterizer rasterizer(buffer);
    // A floor under the camera reaching from in front of it to behind it.
    rasterizer.DrawTriangle(projector, projector.ToClip({-4, -1, 4}), projector.ToClip({4, -1, 4}),
                            projector.ToClip({0, -1, -4}), {.color = Color::White()});
    int lowerHalf = 0, upperHalf = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (ScreenPixel(buffer, x, y) != Black) ++(y < 16 ? lowerHalf : upperHalf);
    EXPECT_EQ(ScreenPixel(buffer, 16, 0), (Rgba8{255, 255, 255, 255}));  // straight down in front
    // The floor's far edge at z = 4 lands at 16 - 16/4 = 12, so rows 0 to 11 fill across the
    // width: about 384 pixels, far above this limit.
    EXPECT_GT(lowerHalf, 100);
    EXPECT_EQ(upperHalf, 0);  // a floor below the eye never reaches above the horizon
}

TEST_F(ProjectedMeshTest, TriangleWhollyBehindTheCameraDrawsNothing) {
    MeshRasterizer rasterizer(buffer);
    rasterizer.DrawTriangle(projector, projector.ToClip({-4, -1, -1}), projector.ToClip({4, -1, -1}),
                            projector.ToClip({0, 3, -2}), {});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(ScreenPixel(buffer, x, y), Black);
}

}  // namespace
// A 4 x 1 depth image over the 16 x 12 screen: the room 1 m away over its left half, 10 m over its
// right half. A surface 2 m away (1 / w = 0.5) lies behind the left half and in front of the right.
class OccludedRasterTest : public MeshRasterizerTest {
protected:
    OccludedRasterTest() {
        for (int column = 0; column < 4; ++column) depth.Set(column, 0, {column < 2 ? 1.0f : 10.0f, 1.0f});
        occlusion.emplace(depth, 16, 12);
        occluded.emplace(buffer, &*occlusion);
    }

    static RasterVertex Ahead(float x, float y) { return {{x, y}, 0.5f, 0.5f, glm::vec2(0.0f)}; }
    void DrawScreenWide(MeshRasterizer& drawer) {
        const MeshShading red{.color = Color(1, 0, 0)};
        drawer.DrawTriangle(Ahead(0, 0), Ahead(0, 12), Ahead(16, 12), red);
        drawer.DrawTriangle(Ahead(0, 0), Ahead(16, 12), Ahead(16, 0), red);
    }

    DepthImage depth{4, 1, glm::mat3x2(glm::vec2(4, 0), glm::vec2(0, -1), glm::vec2(0, 1))};
    std::optional<DepthOcclusion> occlusion;  // made once the image is measured
    std::optional<MeshRasterizer> occluded;
};

TEST_F(OccludedRasterTest, TheNearerRoomHidesTheSurfaceWithASoftEdgeAndKeepsItsDepthOut) {
    DrawScreenWide(*occluded);
    // The image pixels' middles lie at x = 2, 6, 10 and 14: hidden up to 6, shown from 10.
    for (int x = 0; x < 16; ++x) {
        const float shown = occlusion->Visibility({x + 0.5f, 6.5f}, 2.0f);
        EXPECT_NEAR(ScreenPixel(buffer, x, 6).r, shown * 255, 1.0) << "at x = " << x;
    }
    EXPECT_EQ(ScreenPixel(buffer, 3, 6), Black);
    EXPECT_EQ(ScreenPixel(buffer, 12, 6), (Rgba8{255, 0, 0, 255}));
    EXPECT_GT(ScreenPixel(buffer, 8, 6).r, 0);
    EXPECT_LT(ScreenPixel(buffer, 8, 6).r, 255);
    EXPECT_FLOAT_EQ(buffer.DepthValues()[6 * 16 + 3], 1.0f) << "a hidden pixel keeps the far plane";
    EXPECT_FLOAT_EQ(buffer.DepthValues()[6 * 16 + 12], 0.5f);
}

TEST_F(OccludedRasterTest, WhereTheRoomLiesBehindThePixelsAreThoseDrawnWithoutOcclusion) {
    DrawScreenWide(*occluded);
    FrameBuffer plain(16, 12, FrameBuffer::Depth::Float);
    plain.Clear(Color::Black());
    plain.ClearDepth();
    MeshRasterizer unoccluded(plain);
    DrawScreenWide(unoccluded);
    for (int y = 0; y < 12; ++y) {
        for (int x = 10; x < 16; ++x) {
            EXPECT_EQ(ScreenPixel(buffer, x, y), ScreenPixel(plain, x, y)) << "at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(buffer.DepthValues()[6 * 16 + 12], plain.DepthValues()[6 * 16 + 12]);
}

}  // namespace Engine
