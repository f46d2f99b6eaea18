#include "engine/render/MeshRasterizer.h"

#include "engine/core/Errors.h"
#include "engine/render/DepthOcclusion.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/ScreenSpace.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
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
    bool Opaque() const { return PixelBlend::AlphaOf(word_) == 255; }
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
    // The DrawQuad call of its batch it came from; -1 for a triangle drawn alone.
    int quad;
    // Writes its depth and an opaque colour wherever it passes the depth test: nothing the room
    // hides, no see-through texel, no pixel before the near plane.
    bool solid;
    // How far the depth it draws at a pixel may stray, by rounding, from its plane's.
    float depthSlack;
    // Triangles [coverFirst, coverFirst + coverCount) of its batch: a solid quad in front of all
    // of it, over whose pixels it need not be drawn (TriangleBatch::FindCovered).
    int coverFirst = 0;
    int coverCount = 0;
};

namespace {

bool InsideAt(const SetUpTriangle& t, const float (&rowTerms)[3], int x) {
    // Evaluated afresh at each centre, not stepped: stepping would round differently for the
    // two triangles of an edge.
    const float centre = x + 0.5f;
    return t.edges[0].Inside(t.edges[0].At(rowTerms[0], centre)) &&
           t.edges[1].Inside(t.edges[1].At(rowTerms[1], centre)) &&
           t.edges[2].Inside(t.edges[2].At(rowTerms[2], centre));
}

// The centres [x0, x1) of buffer row `row` inside the triangle; false when there are none. Where
// the edges cross the row gives the span to a pixel or so; the exact test at its ends decides.
// Each edge's value only grows or only shrinks along a row, even as rounded, so the centres
// inside all three form one unbroken run and the test is needed at its ends alone.
bool RowRun(const SetUpTriangle& t, int row, int& x0, int& x1) {
    const float y = row + 0.5f;
    const float rowTerms[3] = {t.edges[0].RowTerm(y), t.edges[1].RowTerm(y), t.edges[2].RowTerm(y)};
    const PixelSpan& span = t.span;
    float low = static_cast<float>(span.x0), high = static_cast<float>(span.x1);
    if (!(t.edges[0].Clamp(rowTerms[0], low, high) && t.edges[1].Clamp(rowTerms[1], low, high) &&
          t.edges[2].Clamp(rowTerms[2], low, high))) {
        return false;
    }
    x0 = std::max(span.x0, static_cast<int>(std::floor(low)) - 1);
    x1 = std::min(span.x1, static_cast<int>(std::ceil(high)) + 1);
    while (x0 < x1 && !InsideAt(t, rowTerms, x0)) ++x0;
    while (x1 > x0 && !InsideAt(t, rowTerms, x1 - 1)) --x1;
    return x0 < x1;
}

// The most triangles a quad is drawn with: two, each cut at the near plane into a fan of up to
// MaxClippedVertices - 2.
constexpr std::size_t MaxClippedVertices = 7;
constexpr std::size_t MaxQuadTriangles = 2 * (MaxClippedVertices - 2);

// The centres of row `row` that the quad of `triangles` draws as one unbroken run [x0, x1), the
// longest where its triangles leave a gap; false when it draws none there.
bool QuadRowRun(std::span<const SetUpTriangle> triangles, int row, int& x0, int& x1) {
    std::array<std::pair<int, int>, MaxQuadTriangles> runs;
    std::size_t count = 0;
    for (const SetUpTriangle& t : triangles) {
        int from = 0, to = 0;
        if (row >= t.span.row0 && row < t.span.row1 && RowRun(t, row, from, to)) runs[count++] = {from, to};
    }
    std::sort(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(count));
    x0 = x1 = 0;
    for (std::size_t i = 0; i < count;) {
        const int from = runs[i].first;
        int to = runs[i].second;
        for (++i; i < count && runs[i].first <= to; ++i) to = std::max(to, runs[i].second);
        if (to - from > x1 - x0) x0 = from, x1 = to;
    }
    return x0 < x1;
}

// Rows of one triangle, each cut to the pixel centres inside it and drawn four pixels at a time
// with the depth test, and where an occlusion is given, shown as much as the room leaves.
class TriangleRows {
public:
    // `cover`: the triangles of a solid quad in front of all of this one, none when there is none.
    TriangleRows(const SetUpTriangle& triangle, FrameBuffer& target, const DepthOcclusion* occlusion,
                 std::span<const SetUpTriangle> cover)
        : t_(triangle), target_(target), occlusion_(occlusion), cover_(cover) {}

    template <class Shade>
    void Draw(const Shade& shade, int row0, int row1) const {
        for (int row = row0; row < row1; ++row) {
            int x0 = 0, x1 = 0;
            if (!RowRun(t_, row, x0, x1)) continue;
            int hidden0 = 0, hidden1 = 0;
            if (cover_.empty() || !QuadRowRun(cover_, row, hidden0, hidden1) || hidden1 <= x0 || hidden0 >= x1) {
                DrawRun(shade, row, x0, x1);
                continue;
            }
            DrawRun(shade, row, x0, std::min(x1, hidden0));
            DrawRun(shade, row, std::max(x0, hidden1), x1);
        }
    }

private:
    // Pixels [x0, x1) of a row, all inside the triangle.
    template <class Shade>
    void DrawRun(const Shade& shade, int row, int x0, int x1) const {
        if (x0 >= x1) return;
        const float y = row + 0.5f;
        const float screenY = static_cast<float>(target_.Height()) - y;
        const float rowTerms[3] = {t_.edges[0].RowTerm(y), t_.edges[1].RowTerm(y), t_.edges[2].RowTerm(y)};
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
    std::span<const SetUpTriangle> cover_;
};

// The triangle's pixels in rows [row0, row1). The room is asked once for the rows' part of the
// triangle whether it hides none of it or all of it, so only a part near its edges is tested
// pixel by pixel.
void DrawRows(const SetUpTriangle& t, FrameBuffer& target, int row0, int row1,
              std::span<const SetUpTriangle> cover = {}) {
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
    const TriangleRows rows(t, target, occlusion, cover);
    std::visit([&](const auto& shade) { rows.Draw(shade, row0, row1); }, t.shade);
}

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

namespace {

// Quads smaller than this are not worth looking behind.
constexpr int MinCoverPixels = 256;
// Textures whose opacity is known; past this, all are forgotten.
constexpr std::size_t MaxKnownTextures = 1024;

// The depths of a triangle's plane over the screen: depth = a x + b y + c, worked out in double.
struct DepthPlane {
    explicit DepthPlane(const SetUpTriangle& t) {
        const glm::dvec3 p0(t.v[0].position, t.v[0].depth), p1(t.v[1].position, t.v[1].depth),
            p2(t.v[2].position, t.v[2].depth);
        const glm::dvec3 normal = glm::cross(p1 - p0, p2 - p0);
        a = -normal.x / normal.z, b = -normal.y / normal.z;
        c = p0.z - a * p0.x - b * p0.y;
    }
    double At(const glm::vec2& point) const { return a * point.x + b * point.y + c; }

    double a, b, c;
};

// Whether `t`, as drawn, lies behind every triangle of `quad`, as drawn, wherever both reach: each
// plane's depths are linear, so the corners of `t` tell, with room for what rounding does to both.
bool Behind(const SetUpTriangle& t, std::span<const SetUpTriangle> quad) {
    for (const SetUpTriangle& front : quad) {
        const DepthPlane plane(front);
        for (const RasterVertex& corner : t.v) {
            if (!(plane.At(corner.position) + t.depthSlack + front.depthSlack < corner.depth)) return false;
        }
    }
    return true;
}

int Pixels(const PixelSpan& span) { return span.Empty() ? 0 : (span.x1 - span.x0) * (span.row1 - span.row0); }

}  // namespace

bool TriangleBatch::Opaque(const Picture& texture) {
    const std::uint64_t revision = texture.Revision();
    if (const auto known = textures_.find(&texture); known != textures_.end() && known->second.revision == revision) {
        return known->second.opaque;
    }
    bool opaque = true;
    for (int row = 0; row < texture.Height() && opaque; ++row) {
        const std::uint32_t* texels = texture.RowWords(row);
        for (int x = 0; x < texture.Width(); ++x) opaque = opaque && (texels[x] >> 24) == 0xFF;
    }
    if (textures_.size() >= MaxKnownTextures) textures_.clear();
    textures_[&texture] = {revision, opaque};
    return opaque;
}

void TriangleBatch::FindCovered() {
    struct SolidQuad {
        int first, count;
        PixelSpan box;
    };
    std::vector<SolidQuad> quads;
    const int count = static_cast<int>(triangles_.size());
    for (int first = 0, end = 0; first < count; first = end) {
        const int quad = triangles_[first].quad;
        bool solid = quad >= 0;
        PixelSpan box = triangles_[first].span;
        for (end = first; end < count && (end == first || (quad >= 0 && triangles_[end].quad == quad)); ++end) {
            const SetUpTriangle& t = triangles_[end];
            solid = solid && t.solid;
            box = {std::min(box.x0, t.span.x0), std::max(box.x1, t.span.x1), std::min(box.row0, t.span.row0),
                   std::max(box.row1, t.span.row1)};
        }
        if (solid && end - first <= static_cast<int>(MaxQuadTriangles) && Pixels(box) >= MinCoverPixels) {
            quads.push_back({first, end - first, box});
        }
    }
    // Depth writers that are not solid, before each triangle: drawn between a triangle and a solid
    // quad after it, one could show the triangle's colour where the quad then fails its depth test.
    std::vector<int> looseBefore(triangles_.size() + 1, 0);
    for (int i = 0; i < count; ++i) {
        looseBefore[i + 1] = looseBefore[i] + (triangles_[i].depthWrite && !triangles_[i].solid ? 1 : 0);
    }
    const std::span<const SetUpTriangle> all(triangles_);
    for (int i = 0; i < count; ++i) {
        SetUpTriangle& t = triangles_[i];
        int most = 0;
        for (const SolidQuad& quad : quads) {
            if (t.quad >= 0 && triangles_[quad.first].quad == t.quad) continue;
            const int overlap = Pixels(t.span.Intersect(quad.box));
            if (overlap <= most) continue;
            // A quad drawn later must overwrite whatever the triangle leaves, in every pixel.
            if (quad.first > i && looseBefore[quad.first + quad.count] != looseBefore[i + 1]) continue;
            if (!Behind(t, all.subspan(quad.first, quad.count))) continue;
            most = overlap;
            t.coverFirst = quad.first, t.coverCount = quad.count;
        }
        covered_ += most > 0 ? 1 : 0;
    }
}

void TriangleBatch::DrawRows(FrameBuffer& target, int row0, int row1) const {
    const std::span<const SetUpTriangle> all(triangles_);
    for (const SetUpTriangle& t : triangles_) {
        Engine::DrawRows(t, target, row0, row1, all.subspan(t.coverFirst, t.coverCount));
    }
}

void TriangleBatch::Clear() {
    triangles_.clear();
    firstRow_ = endRow_ = quads_ = covered_ = 0;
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
    const ScreenSpace space(target_.Width(), target_.Height());
    std::array<RasterVertex, 3> v{a, b, c};
    std::array<glm::vec2, 3> p;
    for (int i = 0; i < 3; ++i) p[i] = {v[i].position.x, space.ToMemoryY(v[i].position.y)};
    // Twice the area where the edges are evaluated, in memory (y down), so that the three weights
    // of a pixel add up to one: an area taken from the screen's y (up) rounds otherwise, and for a
    // small triangle far from the origin the weights miss one enough to move its depth by more
    // than a millimetre at a couple of metres.
    const float edgeArea = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::abs(edgeArea) > 0.0f) || !std::isfinite(edgeArea)) return;
    if (shading.cull == CullMode::Back && edgeArea < 0) return;  // counter-clockwise on the screen, y up

    // In memory a clockwise-on-screen triangle has positive area; reorder the others.
    if (edgeArea < 0) {
        std::swap(v[1], v[2]);
        std::swap(p[1], p[2]);
    }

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
    bool opaque = false;
    if (shading.texture && !shading.texture->Empty()) {
        shade.emplace(std::in_place_type<TexturedShade>, *shading.texture, v, premultiplied);
        opaque = base[3] == 1.0f && batch_ && batch_->Opaque(*shading.texture);
    } else if (const FlatShade flat(premultiplied); flat.Visible()) {
        shade.emplace(flat);
        opaque = flat.Opaque();
    } else {
        return;
    }
    const float farthest = 1.0f / std::min({v[0].inverseW, v[1].inverseW, v[2].inverseW});
    // Most triangles lie wholly in front of the room: they are drawn without testing each pixel.
    const DepthOcclusion* occlusion = occlusion_;
    if (occlusion) {
        const float height = static_cast<float>(target_.Height());
        const Rect area{static_cast<float>(span.x0), height - static_cast<float>(span.row1),
                        static_cast<float>(span.x1 - span.x0), static_cast<float>(span.row1 - span.row0)};
        if (occlusion->ShowsWhole(area, farthest)) occlusion = nullptr;
    }
    // Rounding of the weights grows with the triangle's box over its area (thin triangles).
    const float box = static_cast<float>(span.x1 - span.x0 + 1) * static_cast<float>(span.row1 - span.row0 + 1);
    const float depthSlack = 4e-7f + 1.2e-6f * box / std::abs(edgeArea);
    const float nearestDepth = std::min({v[0].depth, v[1].depth, v[2].depth});
    SetUpTriangle triangle{.edges = {MakeEdge(p[1], p[2]), MakeEdge(p[2], p[0]), MakeEdge(p[0], p[1])},
                           .v = v,
                           .inverseArea = 1.0f / std::abs(edgeArea),
                           .span = span,
                           .depthWrite = shading.depthWrite,
                           .occlusion = occlusion,
                           .nearest = 1.0f / std::max({v[0].inverseW, v[1].inverseW, v[2].inverseW}),
                           .farthest = farthest,
                           .shade = std::move(*shade),
                           .quad = quad_,
                           .solid = opaque && shading.depthWrite && !occlusion && nearestDepth >= depthSlack,
                           .depthSlack = depthSlack};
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
    quad_ = batch_ ? batch_->StartQuad() : -1;
    if (mirrored) {
        DrawTriangle(projector, corners[0], corners[2], corners[1], shading);
        DrawTriangle(projector, corners[0], corners[3], corners[2], shading);
    } else {
        DrawTriangle(projector, corners[0], corners[1], corners[2], shading);
        DrawTriangle(projector, corners[0], corners[2], corners[3], shading);
    }
    quad_ = -1;
}

}  // namespace Engine
