#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/RasterVertex.h"
#include "engine/render/ScreenProjector.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class DepthOcclusion;
struct SetUpTriangle;

// Triangles set up for drawing and kept in the order given, to be drawn later by bands of rows.
// Bands share no pixel and each keeps the triangles' order within a pixel, so drawing all of a
// batch's bands, one after another or side by side on several threads, gives the pixels that
// drawing each triangle whole in turn would. Whatever its triangles read (their textures, the
// occlusion) must stay as it is until the batch is drawn.
class TriangleBatch {
public:
    TriangleBatch();
    TriangleBatch(TriangleBatch&&) noexcept;
    TriangleBatch& operator=(TriangleBatch&&) noexcept;
    ~TriangleBatch();

    bool Empty() const { return triangles_.empty(); }
    // The buffer rows [FirstRow(), EndRow()) that some triangle reaches.
    int FirstRow() const { return firstRow_; }
    int EndRow() const { return endRow_; }

    // Notes, for each triangle, a solid quad of the batch that lies in front of all of it, so
    // that drawing leaves out the pixels the quad draws: the depth test would turn them away, or
    // the quad's opaque colour cover them, either way (the panel of a television under its
    // screen, its back behind the panel). Once, after the last triangle is added.
    void FindCovered();
    // How many triangles FindCovered found a quad in front of.
    int Covered() const { return covered_; }

    // Every triangle's pixels in buffer rows [row0, row1) of `target`, the buffer they were set up
    // for. Safe to call for disjoint row ranges at once.
    void DrawRows(FrameBuffer& target, int row0, int row1) const;
    void Clear();

private:
    friend class MeshRasterizer;
    void Add(SetUpTriangle triangle);
    // A number for the triangles of the next quad.
    int StartQuad() { return quads_++; }
    // Whether every texel of `texture` is opaque; known again by its address and revision.
    bool Opaque(const Picture& texture);

    struct KnownTexture {
        std::uint64_t revision;
        bool opaque;
    };

    std::vector<SetUpTriangle> triangles_;
    int firstRow_ = 0;
    int endRow_ = 0;
    int quads_ = 0;
    int covered_ = 0;
    std::unordered_map<const Picture*, KnownTexture> textures_;  // kept across batches
};

// Triangles of the 3D pass into a FrameBuffer with depth: depth test "nearer wins" (a smaller
// depth than the buffer holds), pixels whose centres lie inside the triangle with the top-left
// rule, so triangles sharing an edge never draw a pixel twice. With an occlusion, the room hides
// what lies behind it: a pixel's colour is scaled by what shows of it, and one not showing at all
// is not drawn. Draws each triangle at once, or sets it up into a batch drawn later.
class MeshRasterizer {
public:
    // A buffer without depth is an ArgumentError. `occlusion` (kept by reference, for a target of
    // this buffer's size) hides what the room covers; null hides nothing.
    explicit MeshRasterizer(FrameBuffer& target, const DepthOcclusion* occlusion = nullptr);
    // Adds the triangles to `batch` for `target` instead of drawing them.
    MeshRasterizer(FrameBuffer& target, const DepthOcclusion* occlusion, TriangleBatch& batch);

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
    TriangleBatch* batch_ = nullptr;
    int quad_ = -1;  // the batch's number for the quad being drawn
};

}  // namespace Engine
