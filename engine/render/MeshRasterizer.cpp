#include "engine/render/MeshRasterizer.h"

#include "engine/core/Errors.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/ScreenSpace.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Premultiplied colour, channels 0..1.
struct Shade {
    float r, g, b, a;
};

// v = 0 is the image's bottom row, which memory keeps last. The four texels are blended as
// premultiplied colour: each counts by its weight times its own alpha, scaled to 0..1 once.
Shade SampleBilinear(const Picture& image, glm::vec2 uv) {
    const float x = std::clamp(uv.x, 0.0f, 1.0f) * image.Width() - 0.5f;
    const float y = (1.0f - std::clamp(uv.y, 0.0f, 1.0f)) * image.Height() - 0.5f;
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    const int left = static_cast<int>(std::floor(x)), up = static_cast<int>(std::floor(y));
    const int x0 = std::clamp(left, 0, image.Width() - 1), x1 = std::clamp(left + 1, 0, image.Width() - 1);
    const int y0 = std::clamp(up, 0, image.Height() - 1), y1 = std::clamp(up + 1, 0, image.Height() - 1);
    const std::uint8_t* t00 = image.Row(y0) + x0 * 4;
    const std::uint8_t* t10 = image.Row(y0) + x1 * 4;
    const std::uint8_t* t01 = image.Row(y1) + x0 * 4;
    const std::uint8_t* t11 = image.Row(y1) + x1 * 4;
    const float w00 = (1 - fx) * (1 - fy) * t00[3], w10 = fx * (1 - fy) * t10[3];
    const float w01 = (1 - fx) * fy * t01[3], w11 = fx * fy * t11[3];
    constexpr float byteSquared = 1.0f / (255.0f * 255.0f), byte = 1.0f / 255.0f;
    auto channel = [&](int c) { return (w00 * t00[c] + w10 * t10[c] + w01 * t01[c] + w11 * t11[c]) * byteSquared; };
    return {channel(0), channel(1), channel(2), (w00 + w10 + w01 + w11) * byte};
}

std::uint32_t ToByte(float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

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

MeshRasterizer::MeshRasterizer(FrameBuffer& target) : target_(target) {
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
    std::array<const RasterVertex*, 3> v{&a, &b, &c};
    if (screenArea > 0) std::swap(v[1], v[2]);
    const ScreenSpace space(target_.Width(), target_.Height());
    std::array<glm::vec2, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = {v[i]->position.x, space.ToMemoryY(v[i]->position.y)};
    const float inverseArea = 1.0f / std::abs(screenArea);

    const Edge edges[3] = {MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0]), MakeEdge(p[0], p[1])};
    const PixelSpan span{FirstCentre(std::min({p[0].x, p[1].x, p[2].x}), target_.Width()),
                         FirstCentre(std::max({p[0].x, p[1].x, p[2].x}), target_.Width()),
                         FirstCentre(std::min({p[0].y, p[1].y, p[2].y}), target_.Height()),
                         FirstCentre(std::max({p[0].y, p[1].y, p[2].y}), target_.Height())};
    // The exclusive ends drop centres exactly on the right or bottom of the box: only right and
    // bottom edges run there, and the top-left rule leaves those out anyway.
    if (span.Empty()) return;

    const Shade base{std::clamp(shading.color.r * shading.light, 0.0f, 1.0f),
                     std::clamp(shading.color.g * shading.light, 0.0f, 1.0f),
                     std::clamp(shading.color.b * shading.light, 0.0f, 1.0f), std::clamp(shading.color.a, 0.0f, 1.0f)};
    const Picture* texture = shading.texture && !shading.texture->Empty() ? shading.texture : nullptr;
    Picture& pixels = target_.Pixels();
    float* depth = target_.DepthValues().data();
    const int width = target_.Width();

    for (int row = span.row0; row < span.row1; ++row) {
        const float y = row + 0.5f;
        const float rowTerms[3] = {edges[0].RowTerm(y), edges[1].RowTerm(y), edges[2].RowTerm(y)};
        // Only the centres between where the edges cross the row, with a pixel to spare on each
        // side against rounding; the exact test below still decides each one.
        float low = static_cast<float>(span.x0), high = static_cast<float>(span.x1);
        if (!(edges[0].Clamp(rowTerms[0], low, high) && edges[1].Clamp(rowTerms[1], low, high) &&
              edges[2].Clamp(rowTerms[2], low, high))) {
            continue;
        }
        const int x0 = std::max(span.x0, static_cast<int>(std::floor(low)) - 1);
        const int x1 = std::min(span.x1, static_cast<int>(std::ceil(high)) + 1);
        std::uint8_t* pixel = pixels.Row(row) + x0 * 4;
        float* depthCell = depth + static_cast<std::size_t>(row) * width + x0;
        for (int x = x0; x < x1; ++x, pixel += 4, ++depthCell) {
            // Evaluated afresh at each centre, not stepped: stepping would round differently for
            // the two triangles of an edge.
            const float centre = x + 0.5f;
            const float e0 = edges[0].At(rowTerms[0], centre), e1 = edges[1].At(rowTerms[1], centre),
                        e2 = edges[2].At(rowTerms[2], centre);
            if (!(edges[0].Inside(e0) && edges[1].Inside(e1) && edges[2].Inside(e2))) continue;
            const float l0 = e0 * inverseArea, l1 = e1 * inverseArea, l2 = e2 * inverseArea;
            const float z = l0 * v[0]->depth + l1 * v[1]->depth + l2 * v[2]->depth;
            if (!(z >= 0.0f && z < *depthCell)) continue;

            Shade s{base.r * base.a, base.g * base.a, base.b * base.a, base.a};
            if (texture) {
                const float w0 = l0 * v[0]->inverseW, w1 = l1 * v[1]->inverseW, w2 = l2 * v[2]->inverseW;
                const glm::vec2 uv = (v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2) * (1.0f / (w0 + w1 + w2));
                const Shade t = SampleBilinear(*texture, uv);
                s = {t.r * s.r, t.g * s.g, t.b * s.b, t.a * s.a};
            }
            const std::uint32_t alpha = ToByte(s.a);
            if (alpha == 0) continue;
            PixelBlend::Put(pixel, PixelBlend::Pack(std::min(ToByte(s.r), alpha), std::min(ToByte(s.g), alpha),
                                                    std::min(ToByte(s.b), alpha), alpha));
            if (shading.depthWrite) *depthCell = z;
        }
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
