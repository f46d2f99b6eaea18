#include "engine/render/Painter.h"

#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

using PixelBlend::Div255;

std::uint32_t AlphaByte(float alpha, float opacity) { return Rgba8::ToByte(alpha * std::clamp(opacity, 0.0f, 1.0f)); }

// pixel = source + pixel * keep / 255 byte by byte, for a source whose alpha is 255 - keep.
void BlendRow(const std::uint8_t* source, std::uint16_t keep, std::size_t count, std::uint8_t* pixel) {
    for (std::size_t i = 0; i < count; ++i) {
        // Rounded division by 255 that stays within 16 bits: the largest product gives 255 * 255 +
        // 128 = 65153, and adding its high byte, 254, still fits. With pixel 200 and keep 127,
        // 25528 + 99 = 25627, whose high byte is 100.
        const auto scaled = static_cast<std::uint16_t>(pixel[i] * keep + 128);
        pixel[i] = static_cast<std::uint8_t>(source[i] + (static_cast<std::uint16_t>(scaled + (scaled >> 8)) >> 8));
    }
}

inline std::uint32_t ApplyTint(std::uint32_t word, const std::uint32_t* tint) {
    return PixelBlend::Pack(Div255((word & 0xFF) * tint[0]), Div255(((word >> 8) & 0xFF) * tint[1]),
                            Div255(((word >> 16) & 0xFF) * tint[2]), Div255((word >> 24) * tint[3]));
}

// Byte-wise blends of two rows, by one weight or by a weight per byte (each 0..256, the share of
// `lower`): plain loops in 16-bit arithmetic that the compiler turns into SIMD.
void MixBytes(const std::uint8_t* upper, const std::uint8_t* lower, std::uint32_t weight, std::size_t count,
              std::uint8_t* out) {
    if (weight == 0) {
        std::memcpy(out, upper, count);
        return;
    }
    const auto keep = static_cast<std::uint16_t>(256 - weight), take = static_cast<std::uint16_t>(weight);
    for (std::size_t i = 0; i < count; ++i) {
        // The sum peaks at 255 * 256 + 128 = 65408, so 16 bits hold it. Upper 100, lower 200 and
        // weight 64 give 19200 + 12800 + 128 = 32128, whose high byte is 125.
        out[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(upper[i] * keep + lower[i] * take + 128) >> 8);
    }
}

void MixBytes(const std::uint8_t* upper, const std::uint8_t* lower, const std::uint16_t* weights, std::size_t count,
              std::uint8_t* out) {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(
            static_cast<std::uint16_t>(upper[i] * (256 - weights[i]) + lower[i] * weights[i] + 128) >> 8);
    }
}

// Rounds of drawing a large image's scaled picture is kept through without being drawn: a frame
// may begin its screen more than once (to keep a copy of it) before the UI draws.
constexpr int KeptScalingRounds = 3;

// The pixels of a row blended over the target's, for a row that is not opaque throughout.
void PutRow(const std::uint8_t* source, std::size_t bytes, std::uint8_t* pixel) {
    for (std::size_t i = 0; i < bytes; i += 4) PixelBlend::Put(pixel + i, PixelBlend::LoadWord(source + i));
}

}  // namespace

void Painter::Begin() {
    ResetClip();
    if (kept_.image && ++kept_.roundsUnused > KeptScalingRounds) kept_ = {};
}

bool Painter::KeptScaling::Holds(const Picture& from, const Rect& to, const PixelSpan& covered,
                                 const std::array<std::uint32_t, 4>& tintFactors, ImageFilter filterUsed) const {
    return image == &from && revision == from.Revision() && dest == to && span == covered && tint == tintFactors &&
           filter == filterUsed;
}

void Painter::DrawKept() {
    kept_.roundsUnused = 0;
    Picture& pixels = target_.Pixels();
    for (int row = kept_.span.row0; row < kept_.span.row1; ++row) {
        std::uint8_t* pixel = pixels.Row(row) + kept_.span.x0 * 4;
        if (kept_.opaque[row - kept_.span.row0]) {
            std::memcpy(pixel, kept_.Row(row), kept_.RowBytes());
        } else {
            PutRow(kept_.Row(row), kept_.RowBytes(), pixel);
        }
    }
}

// Cuts a span to the buffer, then to the clip if one is set. The result can be empty, so callers
// test it before touching a row.
PixelSpan Painter::Visible(const PixelSpan& span) const {
    const ScreenSpace space = Space();
    PixelSpan visible = span.Intersect(space.Full());
    if (clip_) visible = visible.Intersect(space.Cover(*clip_));
    return visible;
}

void Painter::FillRect(const Rect& rect, const Color& color, float opacity) {
    const PixelSpan span = Visible(Space().Cover(rect));
    const std::uint32_t a = AlphaByte(color.a, opacity);
    if (span.Empty() || a == 0) return;
    const Rgba8 c = Rgba8::FromColor(color);
    Picture& pixels = target_.Pixels();
    if (a == 255) {
        // Build one opaque row, then copy it: a fill is a memory write, nothing more.
        std::uint8_t* first = pixels.Row(span.row0) + span.x0 * 4;
        for (int x = 0; x < span.x1 - span.x0; ++x) std::memcpy(first + x * 4, &c, 4);
        for (int row = span.row0 + 1; row < span.row1; ++row) {
            std::memcpy(pixels.Row(row) + span.x0 * 4, first, static_cast<std::size_t>(span.x1 - span.x0) * 4);
        }
        return;
    }
    // Translucent: every byte of the row gets source + pixel * (255 - a) / 255, the same factor for
    // all four channels, so one plain byte loop does it and the compiler vectorises it.
    const std::uint32_t source = PixelBlend::Pack(Div255(c.r * a), Div255(c.g * a), Div255(c.b * a), a);
    const std::size_t rowBytes = static_cast<std::size_t>(span.x1 - span.x0) * 4;
    blended_.resize(rowBytes);
    // The premultiplied word repeated across the row. Its channels are at most a and the scaled
    // pixel at most 255 - a, so the sums in BlendRow stay within a byte.
    for (std::size_t i = 0; i < rowBytes; i += 4) PixelBlend::StoreWord(&blended_[i], source);
    for (int row = span.row0; row < span.row1; ++row) {
        BlendRow(blended_.data(), static_cast<std::uint16_t>(255 - a), rowBytes, pixels.Row(row) + span.x0 * 4);
    }
}

Painter::Tap Painter::MakeTap(float texel, int size, ImageFilter filter) {
    texel = std::clamp(texel, -1.0f, static_cast<float>(size) + 1.0f);  // keeps the int casts defined
    if (filter == ImageFilter::Nearest) {
        // Both indices name the same texel and the weight is 0, so the shared mixing path returns
        // that texel unchanged.
        const int index = std::clamp(static_cast<int>(std::floor(texel)), 0, size - 1);
        return {index, index, 0};
    }
    // Texel centres sit at half units. For size 4, texel 2.75 becomes 2.25: first 2, second 3,
    // weight 64. At the edge, 0.25 becomes -0.25: first -1 and second 0 both end up as 0, which
    // repeats the border texel.
    const float centred = texel - 0.5f;
    const float floorValue = std::floor(centred);
    const int first = static_cast<int>(floorValue);
    const auto weight = static_cast<std::uint32_t>(std::lround((centred - floorValue) * 256.0f));
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), std::min(weight, 256u)};
}

// Returns one image row resampled to the current columns, from the two-slot cache when it is
// there. A miss overwrites a slot that does not hold otherImageRow, so the reference the caller
// already has for the other row of the pair stays good. Moving from rows 3 and 4 to 4 and 5
// computes just row 5, in place of 3.
const Painter::ResampledRow& Painter::Resampled(const Picture& image, int imageRow, int otherImageRow,
                                                const std::uint32_t* tint) {
    for (const ResampledRow& row : resampled_) {
        if (row.imageRow == imageRow) return row;
    }
    ResampledRow& row = resampled_[0].imageRow == otherImageRow ? resampled_[1] : resampled_[0];
    const std::uint32_t* source = image.RowWords(imageRow) + firstTexel_;
    const std::size_t count = texels_.size();
    // ANDing the words leaves 255 in the top byte only if every texel's alpha is 255.
    std::uint32_t allAlpha = 0xFF000000;
    for (std::size_t i = 0; i < count; ++i) allAlpha &= source[i];
    const bool opaqueTexels = (allAlpha >> 24) == 0xFF;
    row.opaque = opaqueTexels && (!tint || tint[3] == 255);
    // Opaque untinted texels are premultiplied already: sample the image row itself.
    const std::uint32_t* texels = source;
    if (!opaqueTexels || tint) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t texel = PixelBlend::Premultiply(source[i]);
            texels_[i] = tint ? ApplyTint(texel, tint) : texel;
        }
        texels = texels_.data();
    }
    // Gathers each column's two texels into parallel arrays so that the mix below is one straight
    // byte loop. The indices count from firstTexel_, as source does.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        firstTexels_[i] = texels[columns_[i].first];
        secondTexels_[i] = texels[columns_[i].second];
    }
    row.pixels.resize(columns_.size() * 4);
    MixBytes(reinterpret_cast<const std::uint8_t*>(firstTexels_.data()),
             reinterpret_cast<const std::uint8_t*>(secondTexels_.data()), columnWeights_.data(), row.pixels.size(),
             row.pixels.data());
    row.imageRow = imageRow;
    return row;
}

// Separable filtering: each image row in use is resampled to the destination's columns once, then
// each destination row blends the two resampled rows around it. Nearest sampling is the same with
// zero weights, which keeps one path to make fast. Tinting is linear, so it is applied to texels.
void Painter::DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) {
    if (image.Empty()) return;
    const Rect dest = style.preserveAspect ? FitAspect(rect, image.Width(), image.Height()) : rect;
    if (!(dest.width > 0 && dest.height > 0)) return;
    const PixelSpan span = Visible(Space().Cover(dest));
    const std::uint32_t alphaScale = AlphaByte(style.tint.a, style.opacity);
    if (span.Empty() || alphaScale == 0) return;

    // Premultiplied tint: colour channels scale by tint * alpha, alpha by alpha.
    const Rgba8 tint = Rgba8::FromColor(style.tint);
    const std::array<std::uint32_t, 4> tintFactors{Div255(tint.r * alphaScale), Div255(tint.g * alphaScale),
                                                   Div255(tint.b * alphaScale), alphaScale};
    const bool plain = tintFactors[0] == 255 && tintFactors[1] == 255 && tintFactors[2] == 255 && alphaScale == 255;
    const bool large = static_cast<std::int64_t>(span.x1 - span.x0) * (span.row1 - span.row0) * 4 >=
                       static_cast<std::int64_t>(target_.Width()) * target_.Height();
    if (large && kept_.Holds(image, dest, span, tintFactors, style.filter)) return DrawKept();

    const float left = dest.x;
    const float top = Space().ToMemoryY(dest.YMax());
    const float texelsPerColumn = static_cast<float>(image.Width()) / dest.width;
    const float texelsPerRow = static_cast<float>(image.Height()) / dest.height;

    const auto columnCount = static_cast<std::size_t>(span.x1 - span.x0);
    columns_.resize(columnCount);
    columnWeights_.resize(columnCount * 4);
    firstTexels_.resize(columnCount);
    secondTexels_.resize(columnCount);
    for (std::size_t i = 0; i < columnCount; ++i) {
        columns_[i] = MakeTap((span.x0 + i + 0.5f - left) * texelsPerColumn, image.Width(), style.filter);
        std::fill_n(&columnWeights_[i * 4], 4, static_cast<std::uint16_t>(columns_[i].weight));
    }
    // Taps grow left to right, so the texels in use run from the first tap to the last.
    firstTexel_ = columns_.front().first;
    texels_.resize(static_cast<std::size_t>(columns_.back().second - firstTexel_ + 1));
    for (Tap& column : columns_) column.first -= firstTexel_, column.second -= firstTexel_;
    for (ResampledRow& row : resampled_) row.imageRow = -1;  // another image, or another tint

    const std::size_t rowBytes = columns_.size() * 4;
    blended_.resize(rowBytes);
    if (large) {
        kept_ = {.image = &image, .revision = image.Revision(), .dest = dest, .span = span, .tint = tintFactors,
                 .filter = style.filter};
        kept_.pixels.resize(rowBytes * static_cast<std::size_t>(span.row1 - span.row0));
        kept_.opaque.resize(static_cast<std::size_t>(span.row1 - span.row0));
    }
    Picture& pixels = target_.Pixels();
    const std::uint32_t* tinted = plain ? nullptr : tintFactors.data();
    for (int row = span.row0; row < span.row1; ++row) {
        const Tap rowTap = MakeTap((row + 0.5f - top) * texelsPerRow, image.Height(), style.filter);
        const ResampledRow& upper = Resampled(image, rowTap.first, rowTap.second, tinted);
        const ResampledRow& lower = Resampled(image, rowTap.second, rowTap.first, tinted);
        const bool opaque = upper.opaque && lower.opaque;
        std::uint8_t* pixel = pixels.Row(row) + span.x0 * 4;
        std::uint8_t* out = large ? kept_.Row(row) : opaque ? pixel : blended_.data();
        MixBytes(upper.pixels.data(), lower.pixels.data(), rowTap.weight, rowBytes, out);
        if (large) {
            kept_.opaque[row - span.row0] = opaque;
        } else if (!opaque) {
            PutRow(blended_.data(), rowBytes, pixel);
        }
    }
    if (large) DrawKept();
}

void Painter::DrawMask(const AlphaMask& mask, int left, int top, const Color& color, float opacity) {
    const PixelSpan span = Visible(Space().Block(left, top, mask.width, mask.height));
    const std::uint32_t alpha = AlphaByte(color.a, opacity);
    if (span.Empty() || alpha == 0) return;
    const Rgba8 c = Rgba8::FromColor(color);
    const int maskRow0 = Space().ToMemoryRow(top);
    Picture& pixels = target_.Pixels();
    for (int row = span.row0; row < span.row1; ++row) {
        // Rows and columns cut off by clipping are skipped in the mask too: a span starting 2 rows
        // below maskRow0 and 3 columns right of left begins at 2 * pitch + 3.
        const std::uint8_t* coverage = mask.coverage + (row - maskRow0) * mask.pitch + (span.x0 - left);
        std::uint8_t* pixel = pixels.Row(row) + span.x0 * 4;
        for (int x = span.x0; x < span.x1; ++x, ++coverage, pixel += 4) {
            if (*coverage == 0) continue;
            // Coverage 128 at alpha 128 gives Div255(16384) = 64, and the colour is then
            // premultiplied by that.
            const std::uint32_t a = Div255(*coverage * alpha);
            PixelBlend::Put(pixel, PixelBlend::Pack(Div255(c.r * a), Div255(c.g * a), Div255(c.b * a), a));
        }
    }
}

Rect Painter::FitAspect(const Rect& rect, int imageWidth, int imageHeight) {
    if (imageWidth <= 0 || imageHeight <= 0) return rect;
    const float scale =
        std::min(rect.width / static_cast<float>(imageWidth), rect.height / static_cast<float>(imageHeight));
    const float width = imageWidth * scale, height = imageHeight * scale;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace Engine
