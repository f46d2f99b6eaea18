#include "engine/render/MeshRasterizer.h"

#include "engine/core/Errors.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/ScreenSpace.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <variant>

namespace Engine {
namespace {

namespace Lanes = PixelLanes;

// Premultiplied colour of four pixels, channels 0..1.
struct Shades {
    Lanes::Floats r, g, b, a;
};

// Channel `shift / 8` of four pixel words, 0..255.
Lanes::Floats Channel(Lanes::Words words, int shift) {
    return Lanes::ToFloats(reinterpret_cast<Lanes::Ints>((words >> shift) & 0xFFu));
}

// A texture sampled bilinear at four points, coordinates clamped to its edges. v = 0 is the
// image's bottom row, which memory keeps last. The four texels are blended as premultiplied
// colour: each counts by its weight times its own alpha, scaled to 0..1 once.
class BilinearTexture {
public:
    explicit BilinearTexture(const Picture& image)
        : texels_(image.RowWords(0)), width_(image.Width()), height_(image.Height()) {}

    Shades Sample(Lanes::Floats u, Lanes::Floats v) const {
        const Lanes::Floats x = Lanes::Clamp(u, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
        const Lanes::Floats y = (1.0f - Lanes::Clamp(v, 0.0f, 1.0f)) * static_cast<float>(height_) - 0.5f;
        const Lanes::Floats floorX = Lanes::Floor(x), floorY = Lanes::Floor(y);
        const Lanes::Floats fx = x - floorX, fy = y - floorY;
        const Lanes::Ints left = Lanes::ToInts(floorX), up = Lanes::ToInts(floorY);
        const Lanes::Ints x0 = Lanes::Clamp(left, 0, width_ - 1), x1 = Lanes::Clamp(left + 1, 0, width_ - 1);
        const Lanes::Ints y0 = Lanes::Clamp(up, 0, height_ - 1) * width_;
        const Lanes::Ints y1 = Lanes::Clamp(up + 1, 0, height_ - 1) * width_;
        const Lanes::Words t00 = Gather(y0 + x0), t10 = Gather(y0 + x1), t01 = Gather(y1 + x0), t11 = Gather(y1 + x1);
        const Lanes::Floats w00 = (1.0f - fx) * (1.0f - fy) * Channel(t00, 24),
                            w10 = fx * (1.0f - fy) * Channel(t10, 24);
        const Lanes::Floats w01 = (1.0f - fx) * fy * Channel(t01, 24), w11 = fx * fy * Channel(t11, 24);
        constexpr float byteSquared = 1.0f / (255.0f * 255.0f), byte = 1.0f / 255.0f;
        auto channel = [&](int shift) {
            return (w00 * Channel(t00, shift) + w10 * Channel(t10, shift) + w01 * Channel(t01, shift) +
                    w11 * Channel(t11, shift)) *
                   byteSquared;
        };
        return {channel(0), channel(8), channel(16), (w00 + w10 + w01 + w11) * byte};
    }

private:
    Lanes::Words Gather(Lanes::Ints index) const {
        return Lanes::Words{texels_[index[0]], texels_[index[1]], texels_[index[2]], texels_[index[3]]};
    }

    const std::uint32_t* texels_;
    int width_;
    int height_;
};

std::uint32_t ToByte(float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }
Lanes::Words ToBytes(Lanes::Floats value) {
    return reinterpret_cast<Lanes::Words>(Lanes::ToInts(Lanes::Clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f));
}

// Index of the first pixel whose centre is at or past `edge`, within 0..limit.
int FirstCentre(float edge, int limit) {
    const double index = std::ceil(static_cast<double>(edge) - 0.5);
    if (!(index > 0)) return 0;
    return index >= limit ? limit : static_cast<int>(index);
}

// The edge from p to q, positive on the side of the triangle's third vertex for a triangle whose
// vertices run clockwise in memory (y down). Two triangles sharing an edge run it in opposite
// directions; both evaluate it from the same endpoint in the same order and differ only in sign,
// so a pixel centre is inside exactly one of them even where rounding would otherwise leave a gap.
struct Edge {
    glm::vec2 from, to;  // p and q in a fixed order, whichever way the triangle runs
    float sign;          // +1 when the triangle runs from -> to
    bool topLeft;

    // The row's share of At(), for one memory y.
    float RowTerm(float y) const { return (to.x - from.x) * (y - from.y); }
    float At(float rowTerm, float x) const { return sign * (rowTerm - (to.y - from.y) * (x - from.x)); }
    Lanes::Floats At(float rowTerm, Lanes::Floats x) const { return sign * (rowTerm - (to.y - from.y) * (x - from.x)); }
    bool Inside(float value) const { return value > 0 || (value == 0 && topLeft); }

    // Narrows [low, high] to the x where At() is positive on the row, give or take rounding;
    // false when the whole row is outside.
    bool Clamp(float rowTerm, float& low, float& high) const {
        const float slope = -sign * (to.y - from.y), atFrom = sign * rowTerm;
        if (slope > 0) {
            low = std::max(low, from.x - atFrom / slope);
        } else if (slope < 0) {
            high = std::min(high, from.x - atFrom / slope);
        } else if (atFrom < 0) {
            return false;
        }
        return low <= high;
    }
};

Edge MakeEdge(glm::vec2 p, glm::vec2 q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    const bool forward = p.x < q.x || (p.x == q.x && p.y < q.y);
    return {forward ? p : q, forward ? q : p, forward ? 1.0f : -1.0f, dy < 0 || (dy == 0 && dx > 0)};
}

// Four pixels' colour: premultiplied words, and the lanes that show at all (alpha above 0).
struct LaneColour {
    Lanes::Words words;
    Lanes::Ints shows;
};

// One colour over the whole triangle.
class FlatShade {
public:
    explicit FlatShade(const float (&premultiplied)[4]) {
        const std::uint32_t alpha = ToByte(premultiplied[3]);
        word_ = PixelBlend::Pack(std::min(ToByte(premultiplied[0]), alpha), std::min(ToByte(premultiplied[1]), alpha),
                                 std::min(ToByte(premultiplied[2]), alpha), alpha);
    }

    bool Visible() const { return PixelBlend::AlphaOf(word_) != 0; }
    LaneColour operator()(const Lanes::Floats (&)[3]) const { return {Lanes::Splat(word_), Lanes::Splat(-1)}; }

private:
    std::uint32_t word_;
};

// The colour times a texture, its coordinates interpolated in perspective.
class TexturedShade {
public:
    TexturedShade(const Picture& image, const std::array<RasterVertex, 3>& v, const float (&premultiplied)[4])
        : texture_(image),
          inverseW_{v[0].inverseW, v[1].inverseW, v[2].inverseW},
          uv_{v[0].uv, v[1].uv, v[2].uv},
          premultiplied_{premultiplied[0], premultiplied[1], premultiplied[2], premultiplied[3]} {}

    // `l`: the lanes' barycentric weights of the three vertices.
    LaneColour operator()(const Lanes::Floats (&l)[3]) const {
        const Lanes::Floats w0 = l[0] * inverseW_[0], w1 = l[1] * inverseW_[1], w2 = l[2] * inverseW_[2];
        const Lanes::Floats toUnit = 1.0f / (w0 + w1 + w2);
        const Lanes::Floats u = (uv_[0].x * w0 + uv_[1].x * w1 + uv_[2].x * w2) * toUnit;
        const Lanes::Floats v = (uv_[0].y * w0 + uv_[1].y * w1 + uv_[2].y * w2) * toUnit;
        const Shades t = texture_.Sample(u, v);
        const Lanes::Words alpha = ToBytes(t.a * premultiplied_[3]);
        const Lanes::Words words = Lanes::Min(ToBytes(t.r * premultiplied_[0]), alpha) |
                                   Lanes::Min(ToBytes(t.g * premultiplied_[1]), alpha) << 8 |
                                   Lanes::Min(ToBytes(t.b * premultiplied_[2]), alpha) << 16 | alpha << 24;
        return {words, reinterpret_cast<Lanes::Ints>(alpha != 0u)};
    }

private:
    BilinearTexture texture_;
    float inverseW_[3];
    glm::vec2 uv_[3];
    float premultiplied_[4];
};

}  // namespace

// A triangle ready for its rows to be drawn: its vertices clockwise in memory (y down), their
// edges, the pixels it may reach, and its shading. It holds no pointer into itself, so batches
// move it freely.
struct SetUpTriangle {
    Edge edges[3];
    std::array<RasterVertex, 3> v;
    float inverseArea;
    PixelSpan span;
    bool depthWrite;
    // Null where the room hides none of it; else the nearest and farthest it comes (1 / w).
    const DepthOcclusion* occlusion;
    float nearest;
    float farthest;
    std::variant<FlatShade, TexturedShade> shade;
};

namespace {

// Rows of one triangle, each cut to the pixel centres inside it and drawn four pixels at a time
// with the depth test, and where an occlusion is given, shown as much as the room leaves.
class TriangleRows {
public:
    TriangleRows(const SetUpTriangle& triangle, FrameBuffer& target, const DepthOcclusion* occlusion)
        : t_(triangle), target_(target), occlusion_(occlusion) {}

    template <class Shade>
    void Draw(const Shade& shade, int row0, int row1) const {
        for (int row = row0; row < row1; ++row) {
            const float y = row + 0.5f;
            const float screenY = static_cast<float>(target_.Height()) - y;
            const float rowTerms[3] = {t_.edges[0].RowTerm(y), t_.edges[1].RowTerm(y), t_.edges[2].RowTerm(y)};
            int x0 = 0, x1 = 0;
            if (!Inside(rowTerms, x0, x1)) continue;
            std::uint8_t* pixels = target_.Pixels().Row(row);
            float* depth = target_.DepthValues().data() + static_cast<std::size_t>(row) * target_.Width();
            for (int x = x0; x < x1; x += Lanes::Count) {
                if (x + Lanes::Count <= target_.Width()) {
                    DrawLanes(rowTerms, x, x1, screenY, pixels + x * 4, depth + x, shade);
                    continue;
                }
                // The row's last few pixels, through a copy so as not to reach past the buffer.
                const int count = target_.Width() - x;
                std::uint8_t pixelCopy[Lanes::Count * 4];
                float depthCopy[Lanes::Count] = {};
                std::memcpy(pixelCopy, pixels + x * 4, count * 4);
                std::memcpy(depthCopy, depth + x, count * sizeof(float));
                DrawLanes(rowTerms, x, x1, screenY, pixelCopy, depthCopy, shade);
                std::memcpy(pixels + x * 4, pixelCopy, count * 4);
                std::memcpy(depth + x, depthCopy, count * sizeof(float));
            }
        }
    }

private:
    bool InsideAt(const float (&rowTerms)[3], int x) const {
        // Evaluated afresh at each centre, not stepped: stepping would round differently for the
        // two triangles of an edge.
        const float centre = x + 0.5f;
        return t_.edges[0].Inside(t_.edges[0].At(rowTerms[0], centre)) &&
               t_.edges[1].Inside(t_.edges[1].At(rowTerms[1], centre)) &&
               t_.edges[2].Inside(t_.edges[2].At(rowTerms[2], centre));
    }

    // The centres [x0, x1) of the row inside the triangle; false when there are none. Where the
    // edges cross the row gives the span to a pixel or so; the exact test at its ends decides.
    // Each edge's value only grows or only shrinks along a row, even as rounded, so the centres
    // inside all three form one unbroken run and the test is needed at its ends alone.
    bool Inside(const float (&rowTerms)[3], int& x0, int& x1) const {
        const PixelSpan& span = t_.span;
        float low = static_cast<float>(span.x0), high = static_cast<float>(span.x1);
        if (!(t_.edges[0].Clamp(rowTerms[0], low, high) && t_.edges[1].Clamp(rowTerms[1], low, high) &&
              t_.edges[2].Clamp(rowTerms[2], low, high))) {
            return false;
        }
        x0 = std::max(span.x0, static_cast<int>(std::floor(low)) - 1);
        x1 = std::min(span.x1, static_cast<int>(std::ceil(high)) + 1);
        while (x0 < x1 && !InsideAt(rowTerms, x0)) ++x0;
        while (x1 > x0 && !InsideAt(rowTerms, x1 - 1)) --x1;
        return x0 < x1;
    }

    // Pixels x..x+3 of a row whose inside ends at `end` and whose centres lie at `screenY`: depth
    // test "nearer wins", what the room leaves of them, then source-over and, when asked, the
    // depth written.
    template <class Shade>
    void DrawLanes(const float (&rowTerms)[3], int x, int end, float screenY, std::uint8_t* pixel, float* depth,
                   const Shade& shade) const {
        const std::array<RasterVertex, 3>& v = t_.v;
        const Lanes::Ints columns = Lanes::Columns(x);
        const Lanes::Floats centre = Lanes::ToFloats(columns) + 0.5f;
        const Lanes::Floats l[3] = {t_.edges[0].At(rowTerms[0], centre) * t_.inverseArea,
                                    t_.edges[1].At(rowTerms[1], centre) * t_.inverseArea,
                                    t_.edges[2].At(rowTerms[2], centre) * t_.inverseArea};
        const Lanes::Floats z = l[0] * v[0].depth + l[1] * v[1].depth + l[2] * v[2].depth;
        const Lanes::Floats before = Lanes::LoadFloats(depth);
        Lanes::Ints drawn = (columns < end) & (z >= 0.0f) & (z < before);
        if (!Lanes::Any(drawn)) return;
        // What the room hides is not shaded at all.
        Lanes::Floats shown = Lanes::Splat(1.0f);
        if (occlusion_) {
            // 1 / w, the depth ahead, runs linear across the screen.
            const Lanes::Floats inverseW = l[0] * v[0].inverseW + l[1] * v[1].inverseW + l[2] * v[2].inverseW;
            shown = occlusion_->Visibility(centre, screenY, 1.0f / inverseW);
            drawn &= shown > 0.0f;
            if (!Lanes::Any(drawn)) return;
        }
        LaneColour colour = shade(l);
        drawn &= colour.shows;
        if (Lanes::Any(shown < 1.0f)) colour.words = Lanes::Scale(colour.words, ToBytes(shown));
        const Lanes::Words beneath = Lanes::LoadWords(pixel);
        Lanes::Store(pixel, Lanes::Select(drawn, Lanes::Over(beneath, colour.words), beneath));
        if (t_.depthWrite) Lanes::Store(depth, Lanes::Select(drawn, z, before));
    }

    const SetUpTriangle& t_;
    FrameBuffer& target_;
    const DepthOcclusion* occlusion_;
};

// The triangle's pixels in rows [row0, row1). The room is asked once for the rows' part of the
// triangle whether it hides none of it or all of it, so only a part near its edges is tested
// pixel by pixel.
void DrawRows(const SetUpTriangle& t, FrameBuffer& target, int row0, int row1) {
    row0 = std::max(row0, t.span.row0);
    row1 = std::min(row1, t.span.row1);
    if (row0 >= row1) return;
    const DepthOcclusion* occlusion = t.occlusion;
    if (occlusion) {
        const float height = static_cast<float>(target.Height());
        const Rect area{static_cast<float>(t.span.x0), height - static_cast<float>(row1),
                        static_cast<float>(t.span.x1 - t.span.x0), static_cast<float>(row1 - row0)};
        if (occlusion->ShowsWhole(area, t.farthest)) {
            occlusion = nullptr;
        } else if (occlusion->HidesWhole(area, t.nearest)) {
            return;
        }
    }
    const TriangleRows rows(t, target, occlusion);
    std::visit([&](const auto& shade) { rows.Draw(shade, row0, row1); }, t.shade);
}

constexpr std::size_t MaxClippedVertices = 7;

// Keeps the part of a convex polygon where distance(v) >= 0; returns the new vertex count.
template <class Distance>
std::size_t ClipPolygon(std::array<ClipVertex, MaxClippedVertices>& polygon, std::size_t count, Distance distance) {
    std::array<ClipVertex, MaxClippedVertices> kept;
    std::size_t keptCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ClipVertex& from = polygon[i];
        const ClipVertex& to = polygon[(i + 1) % count];
        const float dFrom = distance(from), dTo = distance(to);
        if (dFrom >= 0) kept[keptCount++] = from;
        if ((dFrom >= 0) != (dTo >= 0)) {
            const float t = dFrom / (dFrom - dTo);
            kept[keptCount++] = {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
        }
    }
    polygon = kept;
    return keptCount;
}

}  // namespace

TriangleBatch::TriangleBatch() = default;
TriangleBatch::TriangleBatch(TriangleBatch&&) noexcept = default;
TriangleBatch& TriangleBatch::operator=(TriangleBatch&&) noexcept = default;
TriangleBatch::~TriangleBatch() = default;

void TriangleBatch::Add(SetUpTriangle triangle) {
    firstRow_ = triangles_.empty() ? triangle.span.row0 : std::min(firstRow_, triangle.span.row0);
    endRow_ = triangles_.empty() ? triangle.span.row1 : std::max(endRow_, triangle.span.row1);
    triangles_.push_back(std::move(triangle));
}

void TriangleBatch::DrawRows(FrameBuffer& target, int row0, int row1) const {
    for (const SetUpTriangle& triangle : triangles_) Engine::DrawRows(triangle, target, row0, row1);
}

void TriangleBatch::Clear() {
    triangles_.clear();
    firstRow_ = endRow_ = 0;
}

MeshRasterizer::MeshRasterizer(FrameBuffer& target, const DepthOcclusion* occlusion, TriangleBatch& batch)
    : MeshRasterizer(target, occlusion) {
    batch_ = &batch;
}

MeshRasterizer::MeshRasterizer(FrameBuffer& target, const DepthOcclusion* occlusion)
    : target_(target), occlusion_(occlusion) {
    if (!target.HasDepth()) {
        throw ArgumentError(fmt::format("MeshRasterizer needs a frame buffer with depth; this {}x{} one has none",
                                        target.Width(), target.Height()));
    }
}

void MeshRasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                                  const MeshShading& shading) {
    const float screenArea = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                             (c.position.x - a.position.x) * (b.position.y - a.position.y);
    if (!(std::abs(screenArea) > 0.0f) || !std::isfinite(screenArea)) return;
    if (shading.cull == CullMode::Back && screenArea > 0) return;  // counter-clockwise with y up

    // In memory (y down) a clockwise-on-screen triangle has positive area; reorder the others.
    std::array<RasterVertex, 3> v{a, b, c};
    if (screenArea > 0) std::swap(v[1], v[2]);
    const ScreenSpace space(target_.Width(), target_.Height());
    std::array<glm::vec2, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = {v[i].position.x, space.ToMemoryY(v[i].position.y)};

    const PixelSpan span{FirstCentre(std::min({p[0].x, p[1].x, p[2].x}), target_.Width()),
                         FirstCentre(std::max({p[0].x, p[1].x, p[2].x}), target_.Width()),
                         FirstCentre(std::min({p[0].y, p[1].y, p[2].y}), target_.Height()),
                         FirstCentre(std::max({p[0].y, p[1].y, p[2].y}), target_.Height())};
    // The exclusive ends drop centres exactly on the right or bottom of the box: only right and
    // bottom edges run there, and the top-left rule leaves those out anyway.
    if (span.Empty()) return;

    const float base[4] = {std::clamp(shading.color.r * shading.light, 0.0f, 1.0f),
                           std::clamp(shading.color.g * shading.light, 0.0f, 1.0f),
                           std::clamp(shading.color.b * shading.light, 0.0f, 1.0f),
                           std::clamp(shading.color.a, 0.0f, 1.0f)};
    const float premultiplied[4] = {base[0] * base[3], base[1] * base[3], base[2] * base[3], base[3]};
    std::optional<std::variant<FlatShade, TexturedShade>> shade;
    if (shading.texture && !shading.texture->Empty()) {
        shade.emplace(std::in_place_type<TexturedShade>, *shading.texture, v, premultiplied);
    } else if (const FlatShade flat(premultiplied); flat.Visible()) {
        shade.emplace(flat);
    } else {
        return;
    }
    SetUpTriangle triangle{.edges = {MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0]), MakeEdge(p[0], p[1])},
                           .v = v,
                           .inverseArea = 1.0f / std::abs(screenArea),
                           .span = span,
                           .depthWrite = shading.depthWrite,
                           .occlusion = occlusion_,
                           .nearest = 1.0f / std::max({v[0].inverseW, v[1].inverseW, v[2].inverseW}),
                           .farthest = 1.0f / std::min({v[0].inverseW, v[1].inverseW, v[2].inverseW}),
                           .shade = std::move(*shade)};
    if (batch_) {
        batch_->Add(std::move(triangle));
    } else {
        DrawRows(triangle, target_, span.row0, span.row1);
    }
}

void MeshRasterizer::DrawTriangle(const ScreenProjector& projector, const ClipVertex& a, const ClipVertex& b,
                                  const ClipVertex& c, const MeshShading& shading) {
    std::array<ClipVertex, MaxClippedVertices> polygon{a, b, c};
    std::size_t count = ClipPolygon(polygon, 3, [](const ClipVertex& v) { return v.position.z; });
    // Keeps w away from zero for projections whose near plane is not at z = 0.
    count = ClipPolygon(polygon, count, [](const ClipVertex& v) { return v.position.w - 1e-5f; });
    if (count < 3) return;
    const RasterVertex first = projector.ToScreen(polygon[0]);
    RasterVertex previous = projector.ToScreen(polygon[1]);
    for (std::size_t i = 2; i < count; ++i) {
        const RasterVertex next = projector.ToScreen(polygon[i]);
        DrawTriangle(first, previous, next, shading);
        previous = next;
    }
}

void MeshRasterizer::DrawQuad(const ScreenProjector& projector, const std::array<ClipVertex, 4>& corners, bool mirrored,
                              const MeshShading& shading) {
    if (mirrored) {
        DrawTriangle(projector, corners[0], corners[2], corners[1], shading);
        DrawTriangle(projector, corners[0], corners[3], corners[2], shading);
    } else {
        DrawTriangle(projector, corners[0], corners[1], corners[2], shading);
        DrawTriangle(projector, corners[0], corners[2], corners[3], shading);
    }
}

}  // namespace Engine
