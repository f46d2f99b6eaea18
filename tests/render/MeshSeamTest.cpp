#include "engine/render/MeshRasterizer.h"

#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Two triangles of a large quad whose shared diagonal runs through pixel centres, with corners far
// outside the buffer (as a shape close to the camera has): every pixel must be drawn exactly once,
// so half-transparent white on black comes out 128 everywhere, with no holes along the diagonal
// and no doubled pixels, however rounding falls.
TEST(MeshSeamTest, TheDiagonalOfAQuadLeavesNoHolesAtAnyAngle) {
    FrameBuffer buffer(16, 12, FrameBuffer::Depth::Float);
    MeshRasterizer rasterizer(buffer);
    const MeshShading half{.color = Color(1, 1, 1, 0.5f), .depthWrite = false};
    const glm::vec2 centre(7.5f, 5.5f);  // a pixel centre
    const glm::vec2 directions[] = {{1, 1}, {4, 3}, {1, 2}, {5, -2}, {-3, 7}, {2, -9}, {7, 1}};
    for (const glm::vec2 direction : directions) {
        buffer.Clear(Color::Black());
        const glm::vec2 along = glm::normalize(direction), across(-along.y, along.x);
        auto vertex = [](glm::vec2 p) { return RasterVertex{p, 0.5f, 1.0f, glm::vec2(0)}; };
        const RasterVertex a = vertex(centre - 517.3f * along), c = vertex(centre + 731.9f * along);
        const RasterVertex b = vertex(centre + 611.7f * across + 13.1f * along);
        const RasterVertex d = vertex(centre - 555.1f * across - 17.3f * along);
        rasterizer.DrawTriangle(a, b, c, half);
        rasterizer.DrawTriangle(a, c, d, half);
        int wrong = 0;
        for (int y = 0; y < buffer.Height(); ++y)
            for (int x = 0; x < buffer.Width(); ++x) wrong += ScreenPixel(buffer, x, y).r != 128;
        EXPECT_EQ(wrong, 0) << "diagonal along (" << direction.x << ", " << direction.y << ")";
    }
}

}  // namespace
}  // namespace Engine
