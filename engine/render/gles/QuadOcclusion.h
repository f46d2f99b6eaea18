#pragma once

#include "engine/render/DepthImage.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/gles/DrawProgram.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Gles {

// The room's depth over the target being drawn, as the GPU backend uses it: the mapping its
// occluding programs take, and which parts of a quad need them at all. A quad the room may hide is
// cut into cells of a few depth pixels; a cell lying wholly in front of the nearest room over its
// screen bounds is drawn as without occlusion, sparing each of its fragments the test, and one
// wholly behind a sure room is not drawn at all, so that only the cells about the room's edges are
// tested fragment by fragment. The bounds are worked out again only when another image, a changed
// one or another target size is set.
class QuadOcclusion {
public:
    // Cells are about this many screen pixels a side, and at most MaxCells along a side of a quad.
    static constexpr float CellPixels = 32.0f;
    static constexpr int MaxCells = 48;

    // What the room does to a part of a quad.
    enum class Room {
        Shows,  // it lies wholly in front
        Tests,  // it may hide some of it: each fragment is tested
        Hides,  // it hides it whole
    };
    // A part of a quad (corners as DrawBackend::DrawQuad takes them) the room does not hide whole.
    struct Cell {
        std::array<WorldVertex, 4> corners;
        Room room = Room::Shows;
    };

    // The room's depth over a target of `width` x `height` pixels; null (or an empty image) for
    // none. Kept by reference.
    void Set(const DepthImage* depth, int width, int height);

    // The image set, null for none.
    const DepthImage* Depth() const { return active_ ? depth_ : nullptr; }
    const RoomOcclusion& Mapping() const { return mapping_; }

    // The parts of the quad with these corners, seen through `viewProjection`, that the room does
    // not hide whole, appended to `cells`: the quad whole where the room shows or hides it whole,
    // or where it is not a parallelogram (which cells would not draw as its two triangles), and
    // otherwise its cells; nothing for a quad showing its back with `backCulled` (`mirrored` as
    // DrawQuad takes it), which GL would drop whole. Without an image, the quad whole, shown.
    void Split(const std::array<WorldVertex, 4>& corners, bool mirrored, bool backCulled,
               const glm::mat4& viewProjection, std::vector<Cell>& cells) const;

private:
    // A quad's corners on the target (pixels, y up), and the nearest and farthest of them along
    // the view.
    struct Projected {
        std::array<glm::vec2, 4> screen;
        float nearest = 0;
        float farthest = 0;
    };
    // Empty for a quad reaching behind the eye, which GL cuts where the corners' bounds would not hold.
    std::optional<Projected> Project(const std::array<WorldVertex, 4>& corners, const glm::mat4& viewProjection) const;
    // Corner `corner` of `quad` at the clip position given, in front of the eye.
    void Add(Projected& quad, std::size_t corner, const glm::vec4& clip) const;
    Room Over(const Projected& quad) const;

    struct GridPoint {
        WorldVertex vertex;
        glm::vec4 clip;
    };

    bool active_ = false;
    // The image the bounds were worked out for, kept while none is set: the next frame's is most
    // often the same.
    const DepthImage* depth_ = nullptr;
    std::uint64_t revision_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::optional<DepthOcclusion> bounds_;
    RoomOcclusion mapping_;
    mutable std::vector<GridPoint> grid_;  // room for a quad's grid points while it is cut
};

}  // namespace Engine::Gles
