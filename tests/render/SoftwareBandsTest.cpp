/*
 * Checks that drawing split into bands over several threads gives exactly the picture of triangles
 * drawn one after another. After a test of the worker pool alone, the same quads go down two
 * paths: through a SoftwareBackend, which may hold them back and draw them later, and straight
 * into a FrameBuffer with a MeshRasterizer. Further tests mix quads with fills, scaling and
 * changes of target, where held-back quads must still take effect in call order. The last group
 * fills a TriangleBatch by hand, checks how many triangles it finds covered and compares its
 * picture with the plain one.
 */
#include "engine/core/Errors.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/DepthImage.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/MeshRasterizer.h"
#include "engine/render/ScreenProjector.h"
#include "engine/render/SoftwareBackend.h"
#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Testing {
namespace {

// The band counts lie below, at and above the thread counts, so some runs leave threads idle and
// others give a thread several bands. With 0 bands the callback must not run at all, as drawn is
// then empty.
TEST(BandWorkersTest, DrawsEveryBandOnceWhateverTheThreadsAndRuns) {
    for (const int threads : {1, 2, 5, 8}) {
        BandWorkers workers(threads);
        for (const int bands : {0, 1, 3, 8, 40}) {
            // Atomic because bands may be drawn on different threads; made at full size because
            // atomics can be neither copied nor moved.
            std::vector<std::atomic<int>> drawn(static_cast<std::size_t>(bands));
            // Runs one after another wake the sleeping helpers again each time.
            for (int run = 0; run < 50; ++run) workers.Run(bands, [&](int band) { ++drawn[band]; });
            for (int band = 0; band < bands; ++band) {
                // A band missed in one run would show 49, one drawn twice in a run 51.
                EXPECT_EQ(drawn[band].load(), 50) << threads << " threads, band " << band << " of " << bands;
            }
        }
    }
    EXPECT_THROW(BandWorkers{0}, ArgumentError);
}

// An odd-sized screen, so that bands split its rows unevenly, seen by a camera at the origin
// looking along +z; the room's depth image is near on the left (1.5 m), far on the right (20 m),
// unsure in one corner, so that parts of shapes are hidden, shown and faded.
class SoftwareBandsTest : public testing::Test {
protected:
    static constexpr int Width = 101, Height = 67;

    SoftwareBandsTest() {
        for (int row = 0; row < depth.Height(); ++row) {
            for (int column = 0; column < depth.Width(); ++column) {
                const float metres = column < 3 ? 1.5f : 20.0f;
                depth.Set(column, row, {metres, row == 0 && column == 0 ? 0.5f : 1.0f});
            }
        }
        for (int y = 0; y < texture.Height(); ++y) {
            for (int x = 0; x < texture.Width(); ++x) {
                // x and y end at 15, so colours reach 240 and alpha runs from 64 to 244: the
                // values fit eight bits and no texel is fully opaque.
                texture.SetPixel(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                                        static_cast<std::uint8_t>((x ^ y) * 16), static_cast<std::uint8_t>(64 + x * 12)});
            }
        }
    }

    struct Quad {
        std::array<glm::vec3, 4> corners;
        MeshShading shading;
    };

    // Opaque and see-through, flat and textured, overlapping, some lying across the room's edge.
    std::vector<Quad> Quads() const {
        // Corners start at low x, low y and go on to high y, the order the texture coordinates in
        // World rely on. lean tilts the square in depth: centred at z = 4 with lean 1.5, it runs
        // from z = 2.5 at its low-x edge to 5.5 at the other.
        const auto square = [](glm::vec3 centre, float half, float lean) {
            return std::array<glm::vec3, 4>{centre + glm::vec3(-half, -half, -lean), centre + glm::vec3(-half, half, -lean),
                                            centre + glm::vec3(half, half, lean), centre + glm::vec3(half, -half, lean)};
        };
        // The wall at z = 9 has to stay last, since other tests fetch it with Quads().back(). The
        // view there reaches about 9.5 sideways and 6.3 up and down from its axis, so a half size
        // of 30 fills the screen.
        return {
            {square({0, 0, 4}, 2.5f, 1.5f), {.color = Color(0.2f, 0.6f, 0.9f), .light = 0.8f, .occludable = true}},
            {square({-0.5f, 0.3f, 3}, 1.2f, -0.8f), {.color = Color::White(), .texture = &texture, .occludable = true}},
            {square({0.8f, -0.4f, 2.6f}, 1.0f, 0.3f),
             {.color = Color(1, 0.5f, 0.2f, 0.6f), .depthWrite = false, .occludable = true}},
            {square({0.2f, 0.1f, 1.2f}, 0.4f, 0.1f),
             {.color = Color(1, 1, 1, 0.7f), .texture = &texture, .depthWrite = false}},
            {square({0, 0, 9}, 30.0f, 0.0f), {.color = Color(0.3f, 0.3f, 0.3f), .cull = CullMode::Back}},
        };
    }

    std::array<WorldVertex, 4> World(const Quad& quad) const {
        const std::array<glm::vec2, 4> uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
        std::array<WorldVertex, 4> world;
        for (std::size_t i = 0; i < 4; ++i) world[i] = {quad.corners[i], uv[i]};
        return world;
    }

    // The quads through a software backend drawing with `threads`, then read back.
    Picture DrawnWith(int threads) const {
        SoftwareBackend backend(threads);
        const auto screen = backend.CreateTarget(Width, Height, TargetDepth::Kept);
        backend.Begin(*screen);
        backend.Clear(Color(0.1f, 0.1f, 0.1f));
        backend.ClearDepth();
        backend.SetViewProjection(viewProjection);
        backend.SetOcclusion(&depth);
        for (const Quad& quad : Quads()) backend.DrawQuad(World(quad), false, quad.shading);
        backend.SetOcclusion(nullptr);
        // Returned by value, so the picture outlives the backend and the target.
        return backend.Read(*screen);
    }

    // The same quads drawn triangle by triangle, each whole before the next.
    Picture DrawnWhole() const {
        FrameBuffer buffer(Width, Height, FrameBuffer::Depth::Float);
        buffer.Clear(Color(0.1f, 0.1f, 0.1f));
        buffer.ClearDepth();
        const DepthOcclusion occlusion(depth, Width, Height);
        const ScreenProjector projector(viewProjection, Width, Height);
        for (const Quad& quad : Quads()) {
            std::array<ClipVertex, 4> clip;
            const std::array<WorldVertex, 4> world = World(quad);
            for (std::size_t i = 0; i < 4; ++i) clip[i] = projector.ToClip(world[i].position, world[i].uv);
            // The choice the occludable flag stands for is made by hand here, quad by quad. With
            // no batch given, the triangles go straight into the buffer.
            MeshRasterizer(buffer, quad.shading.occludable ? &occlusion : nullptr)
                .DrawQuad(projector, clip, false, quad.shading);
        }
        return buffer.Pixels();
    }

    // float{Width} keeps the aspect ratio at about 1.51; dividing the two integers would give 1.
    glm::mat4 viewProjection = glm::perspective(glm::radians(70.0f), float{Width} / Height, 0.1f, 100.0f) *
                               glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    // Applied to (x, y, 1) the matrix gives (6x, 4 - 4y), so y = 1 lands on the top edge of row 0
    // and y = 0 on the bottom edge of the last row.
    DepthImage depth{6, 4, glm::mat3x2(glm::vec2(6, 0), glm::vec2(0, -4), glm::vec2(0, 4))};
    Picture texture{16, 16};
};

TEST_F(SoftwareBandsTest, EveryThreadCountDrawsThePictureOfTrianglesDrawnWholeOneByOne) {
    const Picture whole = DrawnWhole();
    // The room hides some of the shapes and fades some: the picture tests what bands change.
    int hiddenOrFaded = 0;
    const DepthOcclusion occlusion(depth, Width, Height);
    // Samples pixel centres along one row at 4 m, a depth between the room's 1.5 m and 20 m; each
    // comparison adds 0 or 1.
    for (int x = 0; x < Width; ++x) hiddenOrFaded += occlusion.Visibility({x + 0.5f, 30.5f}, 4.0f) < 1.0f;
    ASSERT_GT(hiddenOrFaded, 10);
    for (const int threads : {1, 2, 3, 8, 16}) {
        EXPECT_TRUE(DrawnWith(threads) == whole) << threads << " threads";
    }
}

TEST_F(SoftwareBandsTest, CallsOfOtherKindsComeAfterTheQuadsBeforeThem) {
    SoftwareBackend backend(4);
    const auto screen = backend.CreateTarget(Width, Height, TargetDepth::Kept);
    // Halves are rounded up to 51 by 34, so that doubled, at 102 by 68, they still cover the 101
    // by 67 screen.
    const auto half = backend.CreateTarget((Width + 1) / 2, (Height + 1) / 2, TargetDepth::Kept);
    backend.Begin(*half);
    backend.Clear(Color::Black());
    backend.ClearDepth();
    backend.SetViewProjection(viewProjection);
    const Quad wall = Quads().back();
    backend.DrawQuad(World(wall), false, wall.shading);
    backend.Begin(*screen);
    // The wall must be in the half target before its pixels are scaled up, or the centre would
    // come out black instead of 0.3 * 255 = 76.5, rounded to 77.
    backend.ScaleUpTwice(*half);
    EXPECT_EQ(ScreenPixel(SoftwareBackend::Own(*screen).Buffer(), 50, 33), (Rgba8{77, 77, 77, 255}))
        << "the quads drawn into the half target before it was scaled up";
    backend.ClearDepth();
    backend.DrawQuad(World(wall), false, {.color = Color(1, 0, 0)});
    backend.FillRect({0, 0, Width, Height}, Color(0, 0, 1), 0.5f);
    // Half blue over red is 127.5 of each, expected as 127 and 128. Were the quad drawn after the
    // fill, the pixel would be plain red.
    const Picture& picture = backend.Read(*screen);
    EXPECT_EQ(ScreenPixel(SoftwareBackend::Own(*screen).Buffer(), 50, 33), (Rgba8{127, 0, 128, 255}))
        << "the fill over the red quad drawn before it";
    EXPECT_EQ(picture.Width(), Width);
}

TEST_F(SoftwareBandsTest, ATargetGoneWithQuadsHeldBackForItLeavesTheOthersAlone) {
    SoftwareBackend backend(4);
    auto gone = backend.CreateTarget(Width, Height, TargetDepth::Kept);
    const auto other = backend.CreateTarget(Width, Height, TargetDepth::Kept);
    backend.Begin(*gone);
    backend.SetViewProjection(viewProjection);
    backend.ClearDepth();
    const Quad wall = Quads().back();
    backend.DrawQuad(World(wall), false, wall.shading);
    // The target goes before anything has read it. Its wall must be dropped too: drawn later, it
    // would reach into a destroyed target or colour the other one.
    gone.reset();
    backend.Begin(*other);
    EXPECT_TRUE(backend.Read(*other) == Picture(Width, Height)) << "still transparent";
}

// A television seen from the front and a little aside: its panel, the screen just in front of it,
// the back box behind the panel, drawn in that order, then whatever a case adds. Drawn as a batch
// that leaves out what solid quads in front cover, and triangle by triangle, whole.
class CoveredFacesTest : public SoftwareBandsTest {
protected:
    struct Part {
        std::array<glm::vec3, 4> corners;
        MeshShading shading;
    };

    // A rectangle facing the camera, turned about the vertical so that its depth grows by `slope`
    // per metre to the right.
    static std::array<glm::vec3, 4> Upright(float x, float y, float halfWidth, float halfHeight, float z, float slope) {
        // With slope 0.6, a half width of 1 at z = 3 runs from z = 2.4 to 3.6. Parts of equal
        // slope stay parallel whatever their widths, so the screen keeps its 1 mm in front of the
        // panel right across.
        const float lean = slope * halfWidth;
        return {glm::vec3(x - halfWidth, y - halfHeight, z - lean), glm::vec3(x - halfWidth, y + halfHeight, z - lean),
                glm::vec3(x + halfWidth, y + halfHeight, z + lean), glm::vec3(x + halfWidth, y - halfHeight, z + lean)};
    }

    // The cases below change parts by index: 0 is the panel, 1 the screen, 2 the back box.
    std::vector<Part> Television(float slope) const {
        return {{Upright(0, 0, 1.0f, 0.6f, 3.0f, slope), {.color = Color(0.1f, 0.1f, 0.12f)}},
                {Upright(0, 0.02f, 0.95f, 0.55f, 2.999f, slope), {.color = Color::White(), .texture = &screen}},
                {Upright(0, -0.1f, 0.8f, 0.4f, 3.04f, slope), {.color = Color(0.2f, 0.2f, 0.22f)}}};
    }

    // The parts in a batch, with how many triangles it found covered, and the picture.
    std::pair<int, Picture> Batched(const std::vector<Part>& parts) const {
        FrameBuffer buffer = Cleared();
        TriangleBatch batch;
        Draw(MeshRasterizer(buffer, nullptr, batch), parts);
        // Has to wait until the whole list is in the batch, as the screen that hides the panel is
        // added after it, and has to come before the rows are drawn.
        batch.FindCovered();
        batch.DrawRows(buffer, 0, Height / 2);
        batch.DrawRows(buffer, Height / 2, Height);
        return {batch.Covered(), buffer.Pixels()};
    }

    Picture Whole(const std::vector<Part>& parts) const {
        FrameBuffer buffer = Cleared();
        Draw(MeshRasterizer(buffer), parts);
        return buffer.Pixels();
    }

    static FrameBuffer Cleared() {
        FrameBuffer buffer(Width, Height, FrameBuffer::Depth::Float);
        buffer.Clear(Color(0.3f, 0.4f, 0.5f));
        buffer.ClearDepth();
        return buffer;
    }

    void Draw(MeshRasterizer&& rasterizer, const std::vector<Part>& parts) const {
        const ScreenProjector projector(viewProjection, Width, Height);
        for (const Part& part : parts) {
            std::array<ClipVertex, 4> clip;
            for (std::size_t i = 0; i < 4; ++i) clip[i] = projector.ToClip(part.corners[i], {});
            rasterizer.DrawQuad(projector, clip, false, part.shading);
        }
    }

    Picture screen{8, 8, Rgba8{40, 90, 200, 255}};
};

TEST_F(CoveredFacesTest, FacesBehindASolidQuadAreLeftOutAndThePictureStaysTheSame) {
    Picture seeThrough = screen;
    seeThrough.SetPixel(3, 3, {40, 90, 200, 128});
    struct Case {
        const char* name;
        std::function<std::vector<Part>(std::vector<Part>)> arrange;
        // Facing the camera, and turned: the panel behind the screen, the back behind the panel,
        // 2 triangles each.
        int covered[2];
    };
    // 4 is two triangles of the panel and two of the back. The screen is smaller than the panel,
    // 0.95 by 0.55 against 1 by 0.6, so a triangle counts as covered even though its rim still
    // shows; the picture comparison checks that the rim is drawn.
    const Case cases[] = {
        {"as it stands", [](std::vector<Part> parts) { return parts; }, {4, 4}},
        {"a see-through part writing depth between the panel and the screen",
         [](std::vector<Part> parts) {
             // The red part is nearer than the screen and writes depth, so the screen is not drawn
             // there and the panel shows through the red. With the panel left out, the red would
             // blend with the background instead.
             parts.insert(parts.begin() + 1, Part{Upright(-0.5f, 0.3f, 0.3f, 0.2f, 2.5f, 0.0f),
                                                  {.color = Color(1, 0, 0, 0.5f), .depthWrite = true}});
             return parts;
         },
         {2, 2}},
        {"a screen with a see-through texel",
         [&](std::vector<Part> parts) {
             // One texel of 64 below full alpha is enough to stop the screen from covering the
             // panel; the back's two triangles still count.
             parts[1].shading.texture = &seeThrough;
             return parts;
         },
         {2, 2}},
        {"a screen of half opacity",
         [](std::vector<Part> parts) {
             parts[1].shading.color = Color(1, 1, 1, 0.5f);
             return parts;
         },
         {2, 2}},
        {"the back box moved in front, upright: facing the camera it covers the screen and the panel, turned "
         "it crosses them",
         [](std::vector<Part> parts) {
             // Facing the camera, 2.9 is nearer than 2.999 and 3, so screen and panel count.
             // Turned, the panel's z is 3 + 0.6x, which meets 2.9 at x = -0.17, within the box's
             // width: neither is wholly in front, and the panel behind the screen is what remains.
             parts[2].corners = Upright(0, -0.1f, 0.8f, 0.4f, 2.9f, 0.0f);
             return parts;
         },
         {4, 2}},
    };
    for (const int turned : {0, 1}) {
        for (const Case& c : cases) {
            const std::vector<Part> parts = c.arrange(Television(turned ? 0.6f : 0.0f));
            const auto [covered, picture] = Batched(parts);
            EXPECT_EQ(covered, c.covered[turned]) << c.name << (turned ? ", turned" : "");
            EXPECT_TRUE(picture == Whole(parts)) << c.name << (turned ? ", turned" : "");
        }
    }
}

}  // namespace
}  // namespace Engine::Testing
