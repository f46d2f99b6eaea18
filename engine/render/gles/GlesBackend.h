#pragma once

#include "engine/render/DrawBackend.h"
#include "engine/render/gles/DepthTexture.h"
#include "engine/render/gles/DrawProgram.h"
#include "engine/render/gles/GlContext.h"
#include "engine/render/gles/GlesTarget.h"
#include "engine/render/gles/GlyphAtlas.h"
#include "engine/render/gles/QuadOcclusion.h"
#include "engine/render/gles/QuadSetCache.h"
#include "engine/render/gles/ScaledPictures.h"
#include "engine/render/gles/TextureCache.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Engine::Gles {

// Draws through OpenGL ES 3.0 in a context it is given (headless EGL, or a window's): every call
// becomes vertices of one program, gathered into a batch while the state it needs (target, texture,
// clip, depth use, culling, view, occlusion) stays, and drawn when that changes or a picture is
// asked for. Pictures become textures once and again only when they change, glyphs go into an
// atlas, the room's depth image into a float texture that the occluded shapes' programs read, and
// pixels are read back only when a target is read. A lost context (LoseDeviceObjects) takes every
// GL object with it; they are made again from the engine's own pictures and glyphs as they are
// drawn, and targets start again transparent black. Main thread only.
class GlesBackend final : public DrawBackend {
public:
    explicit GlesBackend(std::unique_ptr<GlContext> context);
    ~GlesBackend() override;
    GlesBackend(const GlesBackend&) = delete;
    GlesBackend& operator=(const GlesBackend&) = delete;

    std::string_view Name() const override { return "gles"; }

    std::unique_ptr<DrawTarget> CreateTarget(int width, int height, TargetDepth depth) override;
    void Resize(DrawTarget& target, int width, int height) override;
    void Begin(DrawTarget& target) override;

    void Clear(const Color& premultiplied) override;
    void ClearDepth() override;
    void Copy(const DrawTarget& source) override;
    void ScaleUpTwice(const DrawTarget& half) override;

    void SetClip(const std::optional<Rect>& clip) override;
    void FillRect(const Rect& rect, const Color& color, float opacity) override;
    void DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) override;
    void DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) override;

    void SetViewProjection(const glm::mat4& viewProjection) override;
    void SetOcclusion(const DepthImage* depth) override;
    void DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) override;
    // One draw for each texture page of the set, whose pictures are uploaded at its first draw; an
    // occludable set quad by quad.
    void DrawQuadSet(const QuadSet& set, const MeshShading& shading) override;

    const Picture& Read(DrawTarget& target) override;
    void Finish() override;

    // Where the context has a window surface: the screen is turned over into its framebuffer 0
    // (targets keep their rows top first, a surface bottom first), scaled to it, and swapped.
    bool Presents() const override { return context_->SurfaceSize().has_value(); }
    void Present(const DrawTarget& screen) override;

    // Drops the context with every GL object in it and opens a new one.
    void LoseDeviceObjects() override;
    std::uint64_t ContentLosses() const override { return contentLosses_; }

    // Pictures uploaded as textures since the context was made, a quad set's each: a frame that
    // changes nothing adds none.
    std::size_t TextureUploads() const {
        return device_ ? device_->textures.Uploads() + device_->quadSets.Uploads() : 0;
    }
    // Depth images uploaded since the context was made: a still phone adds none.
    std::size_t DepthUploads() const { return device_ ? device_->depth.Uploads() : 0; }

private:
    // What lives in one context: the program and what it draws from.
    struct Device {
        Device();
        DrawProgram program;
        TextureCache textures;
        GlyphAtlas glyphs;
        DepthTexture depth;
        QuadSetCache quadSets;
        ScaledPictures scaled;
        GlSampler nearest;
        GlSampler bilinear;
    };
    // The GL state a batch of vertices is drawn with.
    struct BatchState {
        DrawShader shader = DrawShader::Plain;
        GLuint texture = 0;    // on unit 0; 0 for none
        GLuint glyphPage = 0;  // on unit 1; 0 for none
        ImageFilter filter = ImageFilter::Bilinear;
        bool clipped = false;  // to clip_
        bool in3D = false;     // through the view-projection, depth-tested, rather than in target pixels
        bool depthWrite = false;
        bool cull = false;
        bool occluded = false;  // hidden where the room (occlusion_) is nearer, fragment by fragment
        bool operator==(const BatchState&) const = default;
    };

    Device& Gpu();
    GlesTarget& Current();
    // The current target, which 3D drawing needs depth in: `call` names the drawing when it has none.
    GlesTarget& CurrentWithDepth(const char* call);
    static GlesTarget& Own(DrawTarget& target);
    static const GlesTarget& Own(const DrawTarget& target);
    // The state of a 2D fill (Plain) or glyph (Glyphs, on the atlas page given), clipped.
    BatchState State2D(DrawShader shader, GLuint glyphPage) const;
    // The state of a 3D draw with `shading`, on `texture` (0 for none) whose texels are all opaque or not.
    BatchState Shaded(const MeshShading& shading, GLuint texture, bool opaque) const;
    // Vertices drawn with `state` go after what is gathered: a batch of another state is drawn first.
    std::vector<DrawVertex>& Batch(const BatchState& state);
    void Flush();
    // A picture's texture, with what was gathered drawn first if it must be uploaded again (its
    // texture may be in the batch with its old pixels).
    GLuint TextureOf(const Picture& picture);
    // An opaque picture's texture drawn untinted over `dest`, a block of whole pixels, as a copy of the
    // picture kept at that size, which is drawn first where it is not yet.
    void DrawScaledCopy(const Picture& image, GLuint texture, const Rect& dest, ImageFilter filter);
    // Two triangles over `rect` in target pixels, texture coordinates from its top-left corner
    // (u0, v0) to its bottom-right (u1, v1).
    static void PushRect(std::vector<DrawVertex>& batch, const Rect& rect, glm::vec4 uv, const glm::vec4& color);

    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Device> device_;
    std::uint64_t deviceGeneration_ = 0;  // the context device_ was made in
    std::uint64_t contentLosses_ = 0;
    GlesTarget* current_ = nullptr;
    std::optional<Rect> clip_;
    glm::mat4 viewProjection_{1.0f};
    // The room's depth over the current target, by which occludable shapes are hidden.
    QuadOcclusion occlusion_;
    std::vector<QuadOcclusion::Cell> cells_;  // room for the cells of the quad being drawn
    BatchState batchState_;
    std::vector<DrawVertex> batch_;
};

// A GLES backend in a headless context of its own; a BackendUnavailableError naming what is
// missing where none opens.
std::unique_ptr<DrawBackend> MakeHeadlessBackend();

}  // namespace Engine::Gles
