#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RasterVertex.h"
#include "engine/render/ScreenProjector.h"

#include <array>

namespace Engine {

class DepthOcclusion;

// Triangles of the 3D pass into a FrameBuffer with depth: depth test "nearer wins" (a smaller
// depth than the buffer holds), pixels whose centres lie inside the triangle with the top-left
// rule, so triangles sharing an edge never draw a pixel twice. With an occlusion, the room hides
// what lies behind it: a pixel's colour is scaled by what shows of it, and one not showing at all
// is not drawn. Main thread only.
class MeshRasterizer {
public:
    // A buffer without depth is an ArgumentError. `occlusion` (kept by reference, for a target of
    // this buffer's size) hides what the room covers; null hides nothing.
    explicit MeshRasterizer(FrameBuffer& target, const DepthOcclusion* occlusion = nullptr);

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
    const DepthOcclusion* occlusion_;
};

}  // namespace Engine
