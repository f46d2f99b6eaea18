#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RasterVertex.h"
#include "engine/render/ScreenProjector.h"

#include <array>

namespace Engine {

// Triangles of the 3D pass into a FrameBuffer with depth: depth test "nearer wins" (a smaller
// depth than the buffer holds), pixels whose centres lie inside the triangle with the top-left
// rule, so triangles sharing an edge never draw a pixel twice. Main thread only.
class MeshRasterizer {
public:
    // A buffer without depth is an ArgumentError.
    explicit MeshRasterizer(FrameBuffer& target);

    void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const MeshShading& shading);

    // Clips the triangle where it crosses the near plane, then projects and draws what is left.
    void DrawTriangle(const ScreenProjector& projector, const ClipVertex& a, const ClipVertex& b, const ClipVertex& c,
                      const MeshShading& shading);

    // A rectangle's two triangles, corners bottom-left, top-left, top-right, bottom-right as seen
    // from its front; `mirrored` (drawn through a transform that flips handedness) swaps their
    // turning so that the front stays the front.
    void DrawQuad(const ScreenProjector& projector, const std::array<ClipVertex, 4>& corners, bool mirrored,
                  const MeshShading& shading);

private:
    FrameBuffer& target_;
};

}  // namespace Engine
