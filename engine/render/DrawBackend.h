#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/QuadSet.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Engine {

class DepthImage;
struct Glyph;

enum class ImageFilter {
    Nearest,   // texel under the pixel centre; crisp, for pixel art and 1:1 copies
    Bilinear,  // weighted four texels, in premultiplied alpha so transparent edges do not darken
};

struct ImageStyle {
    Color tint = Color::White();
    float opacity = 1.0f;  // canvas-group alpha, multiplied with the tint's alpha
    bool preserveAspect = false;
    ImageFilter filter = ImageFilter::Bilinear;
};

enum class CullMode {
    None,
    Back,  // drops triangles that run counter-clockwise on screen; front faces run clockwise
};

// How a 3D surface is coloured: color x texture (when given) x light, source-over where the result
// is not opaque.
struct MeshShading {
    Color color = Color::White();
    const Picture* texture = nullptr;  // sampled bilinear, coordinates clamped to the edges
    float light = 1.0f;                // the caller's lambert factor (n . l, ambient included), 0..1
    CullMode cull = CullMode::None;
    bool depthWrite = true;   // off for see-through surfaces drawn after the opaque ones
    bool occludable = false;  // hidden where the room is nearer (DrawBackend::SetOcclusion)
};

// A corner of a 3D quad: its place in the world and the point of the texture it shows ((0, 0) the
// picture's bottom-left corner, (1, 1) its top-right).
struct WorldVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
};

// Whether a target keeps a depth per pixel (0 near, 1 far) for 3D drawing, or colour alone.
enum class TargetDepth { None, Kept };

// A picture a backend draws into: premultiplied RGBA8 colour, and depth when made with it. Made by
// one backend and used with that one only. It may outlive its backend, and then only its
// destruction is allowed.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// Throws the ArgumentError for a target that another backend than `backend` made.
[[noreturn]] void ThrowForeignTarget(std::string_view backend);

// `target` as the kind of target `backend` makes (`Own`, keeping the target's constness).
template <class Own, class Target>
    requires std::is_same_v<std::remove_const_t<Target>, DrawTarget>
auto& TargetOf(Target& target, std::string_view backend) {
    using Result = std::conditional_t<std::is_const_v<Target>, const Own, Own>;
    auto* own = dynamic_cast<Result*>(&target);
    if (!own) ThrowForeignTarget(backend);
    return *own;
}

// How pictures are drawn: the render passes say what to draw and in which order, a backend (the
// software one, or one over a GPU's API) carries it out. Calls take effect in the order made; a
// backend may hold them back and batch them until a read, a copy from the target or the next Begin
// needs them. Screen positions are pixels, x right and y up from the bottom-left corner; a pixel
// (x, y) covers [x, x+1) x [y, y+1), and a shape covers the pixels whose centres lie inside it.
// Blending is source-over of premultiplied colour everywhere. Pictures and glyphs passed in are
// read during the call only, but for a DrawQuad's texture, which must stay as it is until the
// next call that is neither a DrawQuad nor SetViewProjection (the software backend draws the quads
// in between together): a backend that keeps a copy (a texture) knows a picture again by its
// address and Picture::Revision(), a glyph by its address (glyphs live as long as their font and
// never change). Main thread only.
class DrawBackend {
public:
    virtual ~DrawBackend() = default;

    // "software", "gles": what messages and measurements call the backend.
    virtual std::string_view Name() const = 0;

    // A target of the size (each side 0..8192), transparent black with depth 1.
    virtual std::unique_ptr<DrawTarget> CreateTarget(int width, int height, TargetDepth depth) = 0;
    // Gives `target` a new size with the contents of a new target; the same size changes nothing.
    virtual void Resize(DrawTarget& target, int width, int height) = 0;

    // Every drawing call until the next Begin draws into `target`, with no clip.
    virtual void Begin(DrawTarget& target) = 0;

    // The whole target: colour (premultiplied; depth untouched) or depth (to 1; colour untouched;
    // nothing without depth).
    virtual void Clear(const Color& premultiplied) = 0;
    virtual void ClearDepth() = 0;
    // The colour of a target of the same size, as it is; a size mismatch is an ArgumentError.
    virtual void Copy(const DrawTarget& source) = 0;
    // The opaque colour of `half`, whose sides are the target's halved and rounded up, filtered
    // bilinear at exactly twice its size: the target's pixel (x, y) samples `half` at ((x + 0.5) / 2,
    // (y + 0.5) / 2) texels, clamped to its edges. Another size is an ArgumentError.
    virtual void ScaleUpTwice(const DrawTarget& half) = 0;

    // 2D, for the UI: clipped to `clip` (the pixels whose centres lie inside it) until changed.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    virtual void FillRect(const Rect& rect, const Color& color, float opacity) = 0;
    // `image` (straight alpha, row 0 its top) scaled into `rect`, its top row at the rect's top.
    virtual void DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) = 0;
    // `color` through the glyph's coverage, its top-left pixel touching the screen point (left, top).
    virtual void DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) = 0;

    // 3D: world positions through `viewProjection` (glm, left-handed, clip depth 0..1, then the
    // viewport of the whole target), until changed.
    virtual void SetViewProjection(const glm::mat4& viewProjection) = 0;
    // 3D, until changed: the depth of the camera picture the current target shows, over the whole
    // target, by which the room hides the parts of `occludable` shapes that lie behind it
    // (DepthOcclusion says how: soft over about one pixel of the image); null hides nothing. Kept
    // by reference and read as it is at the call.
    virtual void SetOcclusion(const DepthImage* depth) = 0;
    // A rectangle's two triangles, corners bottom-left, top-left, top-right, bottom-right as seen
    // from its front, which runs clockwise on screen; `mirrored` (a transform that flips
    // handedness) swaps their turning so that the front stays the front. Cut where they cross
    // the near plane; depth-tested "nearer wins" against what the target holds; not clipped. A
    // target without depth is an ArgumentError.
    virtual void DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) = 0;
    // Each quad of the set as DrawQuad draws it, not mirrored, with `shading` and the quad's own
    // picture over it (shading.texture is not used). A backend that keeps the set on its device
    // makes it there when first drawn.
    virtual void DrawQuadSet(const QuadSet& set, const MeshShading& shading);

    // The target's colour as drawn so far: premultiplied RGBA, row 0 the top row. Valid until
    // the next call that draws into or resizes the target.
    virtual const Picture& Read(DrawTarget& target) = 0;
    // Waits until every call made so far is carried out in its target, as showing a frame must;
    // what a frame costs is measured up to here. A backend that draws as it is called has nothing
    // to wait for.
    virtual void Finish() {}

    // Whether the backend draws for a display surface of its own (a window's, on a phone the
    // activity's), where Present shows the screen. A headless backend has none: what it draws is
    // seen by reading it back.
    virtual bool Presents() const { return false; }
    // Shows `screen` on that surface, scaled to fill it, with no read-back. A backend without a
    // surface refuses (InvalidOperationError).
    virtual void Present(const DrawTarget& screen);

    // Frees everything the backend keeps on a device, as a phone's GPU context lost in the
    // background is; later calls make what they need again from the engine's own data (pictures,
    // glyphs). Targets keep their sizes but lose their contents. The software backend keeps nothing
    // on a device.
    virtual void LoseDeviceObjects() {}
    // How often targets have lost their contents so far: whoever keeps a picture in a target (a
    // frame kept for reuse) draws it again once this has moved.
    virtual std::uint64_t ContentLosses() const { return 0; }
};

}  // namespace Engine
