/*
 * Draws 2D and 3D calls through GL by gathering triangles into one batch and issuing it when
 * something it depends on changes. A drawing call works out its colour and texture, asks Batch for
 * the vertex list of its state and appends to it; a differing state flushes first. Flush sets up
 * GL for the batch and draws it into the target that Begin named, so target, clip, view-projection
 * and occlusion may change only once the vertices relying on them are drawn. Clears, copies and
 * reads flush too, which keeps calls in order. The GL objects sit in a Device, rebuilt when the
 * context's generation moves on.
 */
#include "engine/render/gles/GlesBackend.h"

#include "engine/content/Rgba8.h"
#include "engine/core/Errors.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenSpace.h"
#include "engine/render/gles/GlesError.h"
#include "engine/render/gles/HeadlessContext.h"

#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::Gles {
namespace {

constexpr int MaxSide = 8192;

// Zero is accepted, as the drawing calls skip an empty target.
void CheckSize(int width, int height, const char* call) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentError(
            fmt::format("GlesBackend::{}({}, {}): each side must be 0..{}", call, width, height, MaxSide));
    }
}

// A byte as the software backend rounds it, back in 0..1: GL then stores the same byte.
float Unit(std::uint32_t byte) { return static_cast<float>(byte) / 255.0f; }

// An opacity of 2 counts as 1. Callers skip the draw when the byte comes out 0, as it would change
// nothing.
std::uint32_t AlphaByte(float alpha, float opacity) { return Rgba8::ToByte(alpha * std::clamp(opacity, 0.0f, 1.0f)); }

// Premultiplied colour of `color` at alpha byte `alpha`, rounded to bytes as the software backend does.
glm::vec4 Premultiplied(const Color& color, std::uint32_t alpha) {
    const Rgba8 c = Rgba8::FromColor(color);
    // The alpha passed in already includes the colour's own, so c.a is left out: red 255 at alpha
    // byte 128 gives 128 / 255, about 0.5.
    const float a = Unit(alpha);
    return {Unit(c.r) * a, Unit(c.g) * a, Unit(c.b) * a, a};
}

// The premultiplied colour a 3D surface is shaded with: its colour in its light.
glm::vec4 ShadedColor(const MeshShading& shading) {
    // Light can only dim, as more than 1 counts as 1: a channel of 0.8 in light 0.5 at alpha 0.5
    // ends as 0.8 * 0.5 * 0.5 = 0.2.
    const float light = std::clamp(shading.light, 0.0f, 1.0f);
    const float alpha = std::clamp(shading.color.a, 0.0f, 1.0f);
    const glm::vec3 base = glm::clamp(glm::vec3(shading.color.r, shading.color.g, shading.color.b) * light, 0.0f, 1.0f);
    return {base * alpha, alpha};
}

// A blit moves whole pixels, so DrawImage asks this before choosing one. NaN equals nothing,
// itself included, and so fails.
bool WholePixels(const Rect& rect) {
    const auto whole = [](float value) { return value == std::floor(value); };
    return whole(rect.x) && whole(rect.y) && whole(rect.width) && whole(rect.height);
}

// A sampler overrides the filter and wrap of the texture on its unit, so one texture can be drawn
// nearest or bilinear without being changed. Clamping keeps an edge from blending with the
// opposite side.
void SetSampler(GLuint sampler, GLint filter) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlesBackend::Device::Device() : nearest(GlSampler::Create()), bilinear(GlSampler::Create()) {
    SetSampler(nearest.Name(), GL_NEAREST);
    SetSampler(bilinear.Name(), GL_LINEAR);
}

// Gpu() makes GL objects right away, so the context handed in must already be current.
GlesBackend::GlesBackend(std::unique_ptr<GlContext> context) : context_(std::move(context)) { Gpu(); }

// The GL objects go before the context they live in.
GlesBackend::~GlesBackend() { device_.reset(); }

// Gives the device of the current context, making a new one if the generation has changed since
// the last. Blending is context state, so it is set here along with the device rather than for
// each batch.
GlesBackend::Device& GlesBackend::Gpu() {
    if (!device_ || deviceGeneration_ != GlContext::Generation()) {
        device_.reset();
        device_ = std::make_unique<Device>();
        deviceGeneration_ = GlContext::Generation();
        glEnable(GL_BLEND);
        // Sources are premultiplied and so added as they are: white at half alpha, (0.5, 0.5, 0.5,
        // 0.5), over black gives 0.5 grey.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    return *device_;
}

std::unique_ptr<DrawTarget> GlesBackend::CreateTarget(int width, int height, TargetDepth depth) {
    CheckSize(width, height, "CreateTarget");
    return std::make_unique<GlesTarget>(width, height, depth);
}

void GlesBackend::Resize(DrawTarget& target, int width, int height) {
    CheckSize(width, height, "Resize");
    GlesTarget& own = Own(target);
    if (own.Width() == width && own.Height() == height) return;
    // Flush takes its pixel projection from the target's size, so gathered vertices are drawn
    // before that changes.
    Flush();
    own.Resize(width, height);
}

// Flushes before current_ changes, because Flush draws into Current(). The clip starts open, while
// the view-projection and occlusion carry over from before. The caches are told of the new use
// last, when no gathered vertex refers to what they hold.
void GlesBackend::Begin(DrawTarget& target) {
    Flush();
    current_ = &Own(target);
    clip_.reset();
    Device& gpu = Gpu();
    gpu.textures.NextUse();
    gpu.quadSets.NextUse();
    gpu.scaled.NextUse();
    gpu.glyphs.Trim();
}

GlesTarget& GlesBackend::Current() {
    if (!current_) throw InvalidOperationError("GlesBackend: a drawing call before Begin named its target");
    return *current_;
}

void GlesBackend::Clear(const Color& premultiplied) {
    GlesTarget& target = Current();
    if (target.Empty()) return;
    Flush();
    target.Gl().Bind();
    const Rgba8 c = Rgba8::FromColor(premultiplied);
    // glClear obeys the scissor test, which a clipped batch leaves on; the clear covers the whole
    // target whatever the clip.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a));
    glClear(GL_COLOR_BUFFER_BIT);
    target.Touch();
}

void GlesBackend::ClearDepth() {
    GlesTarget& target = Current();
    if (target.Empty() || !target.HasDepth()) return;
    Flush();
    target.Gl().Bind();
    glDisable(GL_SCISSOR_TEST);
    // glClear writes depth only while the mask is on, and the last batch may have left it off.
    // Depth 1 is the farthest, so anything nearer passes GL_LESS afterwards.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlesBackend::Copy(const DrawTarget& source) {
    const GlesTarget& from = Own(source);
    GlesTarget& to = Current();
    if (from.Width() != to.Width() || from.Height() != to.Height()) {
        throw ArgumentError(fmt::format("GlesBackend::Copy: source is {}x{}, target is {}x{}", from.Width(),
                                        from.Height(), to.Width(), to.Height()));
    }
    if (to.Empty() || &from == &to) return;
    Flush();
    // Both made first: making one binds it.
    const GLuint read = from.Gl().Framebuffer(), draw = to.Gl().Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glDisable(GL_SCISSOR_TEST);
    // A blit bypasses blending, so colour and alpha replace what the target held. Depth is not
    // copied.
    glBlitFramebuffer(0, 0, to.Width(), to.Height(), 0, 0, to.Width(), to.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    to.Touch();
}

void GlesBackend::ScaleUpTwice(const DrawTarget& half) {
    const GlesTarget& from = Own(half);
    GlesTarget& to = Current();
    if (from.Width() != (to.Width() + 1) / 2 || from.Height() != (to.Height() + 1) / 2) {
        throw ArgumentError(fmt::format("GlesBackend::ScaleUpTwice: a {}x{} source is not half the {}x{} target",
                                        from.Width(), from.Height(), to.Width(), to.Height()));
    }
    if (to.Empty()) return;
    // Target pixel x samples the half at (x + 0.5) / 2 texels: the target's width spans half of it
    // twice over, which for an odd width is a little short of the whole.
    const float u = static_cast<float>(to.Width()) / (2.0f * static_cast<float>(from.Width()));
    // For a target 5 high the half is 3 and v is 5 / 6, so the last row's centre samples 4.5 / 2 =
    // 2.25 texels.
    const float v = static_cast<float>(to.Height()) / (2.0f * static_cast<float>(from.Height()));
    BatchState state;
    // This shader gives alpha 1, with which the blend replaces the target whatever alpha the half
    // holds.
    state.shader = DrawShader::OpaqueCopy;
    state.texture = from.Gl().ColorTexture();
    // The half's rows run top first, as every target's do: its top is texture row 0.
    PushRect(Batch(state), Rect{0, 0, static_cast<float>(to.Width()), static_cast<float>(to.Height())},
             {0.0f, 0.0f, u, v}, glm::vec4(1.0f));
}

void GlesBackend::SetClip(const std::optional<Rect>& clip) {
    if (clip == clip_) return;
    // A batch's state says only that it is clipped, not by which rectangle, and Flush reads clip_
    // when it draws. Without this, gathered vertices would be cut by the new clip. An unclipped
    // batch does not depend on it and goes on growing.
    if (batchState_.clipped) Flush();
    clip_ = clip;
}

GlesBackend::BatchState GlesBackend::State2D(DrawShader shader, GLuint glyphPage) const {
    BatchState state;
    state.shader = shader;
    state.glyphPage = glyphPage;
    state.clipped = clip_.has_value();
    return state;
}

void GlesBackend::FillRect(const Rect& rect, const Color& color, float opacity) {
    const std::uint32_t alpha = AlphaByte(color.a, opacity);
    // The negated test also turns away NaN sizes, which fail every comparison.
    if (Current().Empty() || alpha == 0 || !(rect.width > 0 && rect.height > 0)) return;
    PushRect(Batch(State2D(DrawShader::Plain, 0)), rect, glm::vec4(0.0f), Premultiplied(color, alpha));
}

// Draws a picture in one of two ways: a large opaque one, untinted and on whole pixels, is copied
// from a version kept at that size; any other becomes a textured rectangle in the batch.
void GlesBackend::DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) {
    if (Current().Empty() || image.Empty()) return;
    const Rect dest = style.preserveAspect ? Painter::FitAspect(rect, image.Width(), image.Height()) : rect;
    const std::uint32_t alpha = AlphaByte(style.tint.a, style.opacity);
    if (!(dest.width > 0 && dest.height > 0) || alpha == 0) return;
    BatchState state;
    state.shader = DrawShader::Textured;
    state.texture = TextureOf(image);
    state.filter = style.filter;
    state.clipped = clip_.has_value();
    const glm::vec4 color = Premultiplied(style.tint, alpha);
    // Kept no larger than the target, which a GPU can make.
    const GlesTarget& target = Current();
    const bool keptAtSize = WholePixels(dest) && dest.width * dest.height >= ScaledPictures::MinPixels &&
                            dest.width <= static_cast<float>(target.Width()) &&
                            dest.height <= static_cast<float>(target.Height());
    // The copy is a blit, which neither tints nor blends, so the colour must be exactly white at
    // full alpha and the picture opaque.
    if (keptAtSize && color == glm::vec4(1.0f) && Gpu().textures.Opaque(image)) {
        return DrawScaledCopy(image, state.texture, dest, style.filter);
    }
    // The picture's top row is texture row 0, at the rectangle's top edge.
    PushRect(Batch(state), dest, {0.0f, 0.0f, 1.0f, 1.0f}, color);
}

// Scales the picture once into a target of its own and blits from there, so later draws at the
// same size and filter need no sampling.
void GlesBackend::DrawScaledCopy(const Picture& image, GLuint texture, const Rect& dest, ImageFilter filter) {
    const int width = static_cast<int>(dest.width), height = static_cast<int>(dest.height);
    const ScaledPictures::Found scaled = Gpu().scaled.Find(image, width, height, filter);
    // The blit does not go through the batch, so earlier draws must reach the target first to lie
    // beneath it. It also empties the batch before current_ is switched below.
    Flush();
    GlesTarget& target = Current();
    if (!scaled.fresh) {
        BatchState state;
        state.shader = DrawShader::Textured;
        state.texture = texture;
        state.filter = filter;
        // PushRect and Flush work on current_ and clip_, so both are switched to the kept target
        // and put back afterwards. The inner Flush must come before they are put back, or the
        // picture would land in the caller's target.
        const std::optional<Rect> clip = std::exchange(clip_, std::nullopt);
        current_ = &scaled.target;
        PushRect(Batch(state), {0, 0, dest.width, dest.height}, {0.0f, 0.0f, 1.0f, 1.0f}, glm::vec4(1.0f));
        Flush();
        current_ = &target;
        clip_ = clip;
    }
    // The kept picture's rows run top first, as the target's do; only what lies on the target and
    // the clip leaves open.
    const ScreenSpace space{target.Width(), target.Height()};
    const PixelSpan shown = clip_ ? space.Cover(dest).Intersect(space.Cover(*clip_)) : space.Cover(dest);
    if (shown.Empty()) return;
    // Screen y runs up and rows run down, so the picture's first row is found from its top edge, y
    // + height.
    const int left = static_cast<int>(dest.x), top = space.ToMemoryRow(static_cast<int>(dest.y) + height);
    const GLuint read = scaled.target.Gl().Framebuffer(), draw = target.Gl().Framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    glDisable(GL_SCISSOR_TEST);
    // The clip is applied by trimming both rectangles alike, with the scissor off. A picture at x
    // = -10 has left = -10, so target column 0 is read from column 0 + 10 of the kept one.
    glBlitFramebuffer(shown.x0 - left, shown.row0 - top, shown.x1 - left, shown.row1 - top, shown.x0, shown.row0,
                      shown.x1, shown.row1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    target.Touch();
}

void GlesBackend::DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) {
    const std::uint32_t alpha = AlphaByte(color.a, opacity);
    if (Current().Empty() || glyph.width <= 0 || glyph.height <= 0 || alpha == 0) return;
    const GlyphAtlas::Place place = Gpu().glyphs.Find(glyph);
    // `top` is the upper edge with y up, so the rectangle starts a glyph's height below it. One
    // pixel covers one texel: for a glyph at atlas x = 40 the third pixel's centre gets 42.5,
    // which the shader truncates to texel 42.
    const Rect rect{static_cast<float>(left), static_cast<float>(top - glyph.height), static_cast<float>(glyph.width),
                    static_cast<float>(glyph.height)};
    // Atlas texels, rows top first: the fragment fetches the one under its centre.
    const glm::vec4 texels{static_cast<float>(place.x), static_cast<float>(place.y),
                           static_cast<float>(place.x + glyph.width), static_cast<float>(place.y + glyph.height)};
    PushRect(Batch(State2D(DrawShader::Glyphs, place.page)), rect, texels, Premultiplied(color, alpha));
}

void GlesBackend::SetViewProjection(const glm::mat4& viewProjection) {
    if (viewProjection == viewProjection_) return;
    // Positions are gathered untransformed and meet the matrix in Flush, so a 3D batch is drawn
    // before it changes; a 2D one does not use it.
    if (batchState_.in3D) Flush();
    viewProjection_ = viewProjection;
}

void GlesBackend::SetOcclusion(const DepthImage* depth) {
    // What was gathered is hidden by the image as it was.
    if (batchState_.occluded) Flush();
    // Takes the current target's size, so this must follow Begin; before that, Current() throws.
    occlusion_.Set(depth, Current().Width(), Current().Height());
}

// 3D drawing throws on a target without depth, whereas ClearDepth simply returns.
GlesTarget& GlesBackend::CurrentWithDepth(const char* call) {
    GlesTarget& target = Current();
    if (!target.HasDepth()) {
        throw ArgumentError(
            fmt::format("GlesBackend::{}: the {}x{} target has no depth", call, target.Width(), target.Height()));
    }
    return target;
}

// The discarding shader is chosen only when depth is written and the texture is not opaque; in
// other cases a clear texel has no depth to spoil.
GlesBackend::BatchState GlesBackend::Shaded(const MeshShading& shading, GLuint texture, bool opaque) const {
    BatchState state;
    if (texture) {
        state.texture = texture;
        // Where a texel shows nothing the software backend writes no depth either.
        state.shader = shading.depthWrite && !opaque ? DrawShader::TexturedMasked : DrawShader::Textured;
    }
    state.in3D = true;
    state.depthWrite = shading.depthWrite;
    state.cull = shading.cull == CullMode::Back;
    return state;
}

// Shades the whole quad in one colour and turns it into triangles, cut into cells first if the
// room may hide it. Cells that need no depth test against the room go through the cheaper program
// without the fetches.
void GlesBackend::DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) {
    if (CurrentWithDepth("DrawQuad").Empty()) return;
    const glm::vec4 color = ShadedColor(shading);
    const bool textured = shading.texture && !shading.texture->Empty();
    const GLuint texture = textured ? TextureOf(*shading.texture) : 0;
    BatchState state = Shaded(shading, texture, textured && Gpu().textures.Opaque(*shading.texture));
    cells_.clear();
    if (shading.occludable) {
        occlusion_.Split(corners, mirrored, state.cull, viewProjection_, cells_);
    } else {
        cells_.push_back({corners, QuadOcclusion::Room::Shows});
    }
    // The cells the room shows whole first, then the tested ones: two batches at most. The order
    // within one flat quad changes nothing, as it does not overlap itself.
    static constexpr std::array<int, 6> Turning{0, 1, 2, 0, 2, 3}, Mirrored{0, 2, 1, 0, 3, 2};
    for (const QuadOcclusion::Room room : {QuadOcclusion::Room::Shows, QuadOcclusion::Room::Tests}) {
        state.occluded = room == QuadOcclusion::Room::Tests;
        std::vector<DrawVertex>* batch = nullptr;
        for (const QuadOcclusion::Cell& cell : cells_) {
            if (cell.room != room) continue;
            // Asked for only once a cell needs it, so a kind without cells does not flush the
            // batch by changing its state.
            if (!batch) batch = &Batch(state);
            // Mirroring reverses the winding on screen, so the triangles are taken the other way
            // round (0 2 1, 0 3 2) and culling still drops the backs.
            for (const int i : mirrored ? Mirrored : Turning) {
                const WorldVertex& corner = cell.corners[static_cast<std::size_t>(i)];
                // uv's v = 0 is the picture's bottom row, the texture's last.
                batch->push_back({corner.position.x, corner.position.y, corner.position.z, corner.uv.x,
                                  1.0f - corner.uv.y, color.r, color.g, color.b, color.a});
            }
        }
    }
}

void GlesBackend::DrawQuadSet(const QuadSet& set, const MeshShading& shading) {
    // What the room may hide is cut up about its edges, quad by quad.
    if (shading.occludable) return DrawBackend::DrawQuadSet(set, shading);
    if (CurrentWithDepth("DrawQuadSet").Empty()) return;
    const glm::vec4 color = ShadedColor(shading);
    for (const QuadSetCache::Page& page : Gpu().quadSets.Get(set)) {
        std::vector<DrawVertex>& batch = Batch(Shaded(shading, page.texture.Name(), page.opaque));
        // Taken by value: the colour goes into the copy, and the cached vertices stay good for
        // other tints and lights.
        for (DrawVertex vertex : page.vertices) {
            vertex.r = color.r;
            vertex.g = color.g;
            vertex.b = color.b;
            vertex.a = color.a;
            batch.push_back(vertex);
        }
    }
}

void GlesBackend::Finish() {
    Flush();
    // Waits until the GPU has carried everything out, where Flush only hands the batch over.
    glFinish();
}

void GlesBackend::Present(const DrawTarget& screen) {
    const std::optional<glm::ivec2> surface = context_->SurfaceSize();
    if (!surface) return DrawBackend::Present(screen);  // refuses
    const GlesTarget& from = Own(screen);
    if (from.Empty()) return;
    Flush();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Gl().Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const bool scaled = surface->x != from.Width() || surface->y != from.Height();
    // Framebuffer 0 starts at the bottom row and targets at the top one, so the destination's y
    // runs from the surface's height down to 0, turning the picture over. Filtering is used only
    // if the sizes differ; equal sizes copy pixel for pixel.
    glBlitFramebuffer(0, 0, from.Width(), from.Height(), 0, surface->y, surface->x, 0, GL_COLOR_BUFFER_BIT,
                      scaled ? GL_LINEAR : GL_NEAREST);
    context_->SwapBuffers();
}

const Picture& GlesBackend::Read(DrawTarget& target) {
    // The batch may hold draws for this very target, which the pixels read back must include.
    Flush();
    return Own(target).Read();
}

void GlesBackend::LoseDeviceObjects() {
    // What was gathered is lost with the context, as it would be on a phone.
    batch_.clear();
    context_->Renew();
    // Comes after Renew: the generation has moved on by then, so the old objects forget their
    // names without deleting them, as those names may mean other objects in the new context.
    device_.reset();
    ++contentLosses_;
    Gpu();
}

GLuint GlesBackend::TextureOf(const Picture& picture) {
    Device& gpu = Gpu();
    // Get may replace pixels that gathered vertices still refer to, so these are drawn with the
    // old ones first.
    if (gpu.textures.Stale(picture)) Flush();
    return gpu.textures.Get(picture);
}

// Calls with equal state share one draw: ten FillRects in a row under one clip become 60 vertices.
// The list returned is batch_ itself, which the next flush empties, so callers append to it at
// once.
std::vector<DrawVertex>& GlesBackend::Batch(const BatchState& state) {
    if (!(state == batchState_)) {
        Flush();
        batchState_ = state;
    }
    return batch_;
}

// Draws and empties the batch, setting textures, scissor, depth and culling afresh, since clears,
// blits and other batches leave them changed. An empty batch returns before Current() is asked,
// which lets the first Begin call this with no target named yet.
void GlesBackend::Flush() {
    if (batch_.empty()) return;
    Device& gpu = Gpu();
    GlesTarget& target = Current();
    const BatchState& state = batchState_;
    if (state.in3D) {
        target.Gl().Bind();
    } else {
        target.Gl().BindColour();
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    // Only unit 0 needs a sampler: the shaders read the glyph atlas and the room's depth with
    // texelFetch, which does no filtering.
    glBindSampler(0, state.filter == ImageFilter::Nearest ? gpu.nearest.Name() : gpu.bilinear.Name());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.glyphPage);
    if (state.occluded) {
        glActiveTexture(GL_TEXTURE2);
        // Unit 2 is made active first because Get binds there when it uploads. When the image is
        // unchanged it binds nothing, so the bind here is still needed.
        glBindTexture(GL_TEXTURE_2D, gpu.depth.Get(*occlusion_.Depth()));
    }
    if (state.clipped && clip_) {
        const PixelSpan span = ScreenSpace{target.Width(), target.Height()}.Cover(*clip_);
        glEnable(GL_SCISSOR_TEST);
        // glScissor rejects negative sizes, so an inverted span becomes zero and lets nothing
        // through.
        glScissor(span.x0, span.row0, std::max(span.x1 - span.x0, 0), std::max(span.row1 - span.row0, 0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (state.in3D) {
        glEnable(GL_DEPTH_TEST);
        // Of two surfaces at equal depth, the one drawn first stays.
        glDepthFunc(GL_LESS);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // With the depth test off GL writes no depth whatever the mask says, so this counts for 3D
    // batches only.
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    if (state.cull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Fronts run clockwise on the engine's screen, whose y is up; with the rows stored top
        // first, GL sees them upside down, counter-clockwise.
        glFrontFace(GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // Targets keep their rows top first, as Picture does, so that a read is one copy: screen y
    // (up) runs down GL's rows.
    const float width = static_cast<float>(target.Width()), height = static_cast<float>(target.Height());
    // Bottom and top are passed swapped: screen y = height lands on clip y -1, which is GL's row
    // 0, and y = 0 on +1, past the last row.
    const glm::mat4 pixels = glm::orthoLH_ZO(0.0f, width, height, 0.0f, -1.0f, 1.0f);
    // The view-projection has up at +1, so its y is negated to store the rows in the same order.
    const glm::mat4 upsideDown = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    gpu.program.Draw(state.shader, batch_.data(), static_cast<int>(batch_.size()),
                     state.in3D ? upsideDown * viewProjection_ : pixels,
                     state.occluded ? &occlusion_.Mapping() : nullptr);
    batch_.clear();
    target.Touch();
}

// Appends two triangles that share the diagonal from bottom-left to top-right. As y runs up, y0 is
// the bottom edge and takes uv.w, the v of the picture's lower end.
void GlesBackend::PushRect(std::vector<DrawVertex>& batch, const Rect& rect, glm::vec4 uv, const glm::vec4& color) {
    const float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
    const auto vertex = [&](float x, float y, float u, float v) {
        batch.push_back({x, y, 0.0f, u, v, color.r, color.g, color.b, color.a});
    };
    // uv: (u, v) at the top-left corner, (z, w) at the bottom-right.
    vertex(x0, y0, uv.x, uv.w);
    vertex(x0, y1, uv.x, uv.y);
    vertex(x1, y1, uv.z, uv.y);
    vertex(x0, y0, uv.x, uv.w);
    vertex(x1, y1, uv.z, uv.y);
    vertex(x1, y0, uv.z, uv.w);
}

GlesTarget& GlesBackend::Own(DrawTarget& target) { return TargetOf<GlesTarget>(target, "GlesBackend"); }

const GlesTarget& GlesBackend::Own(const DrawTarget& target) { return TargetOf<GlesTarget>(target, "GlesBackend"); }

std::unique_ptr<DrawBackend> MakeHeadlessBackend() {
    try {
        return std::make_unique<GlesBackend>(std::make_unique<HeadlessContext>());
    } catch (const GlesUnavailable& missing) {
        // Only a missing GLES is translated, with its message kept, into the error that does not
        // belong to this backend; other failures pass through as they are.
        throw BackendUnavailableError(missing.what());
    }
}

}  // namespace Engine::Gles
