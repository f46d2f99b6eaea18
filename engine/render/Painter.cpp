#include "engine/render/Painter.h"

#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

using PixelBlend::Div255;

std::uint32_t AlphaByte(float alpha, float opacity) {
    return Rgba8::ToByte(alpha * std::clamp(opacity, 0.0f, 1.0f));
}

// A texel as premultiplied 0..255 channels.
struct Premultiplied {
    std::uint32_t r, g, b, a;
};

inline Premultiplied Load(const std::uint8_t* texel) {
    const std::uint32_t a = texel[3];
    if (a == 255) return {texel[0], texel[1], texel[2], 255};
    return {Div255(texel[0] * a), Div255(texel[1] * a), Div255(texel[2] * a), a};
}

inline std::uint32_t Lerp(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    return from * (256 - weight) + to * weight;  // 0..65280, scaled by 256
}

inline Premultiplied Bilinear(const std::uint8_t* row0, const std::uint8_t* row1, int x0, int x1, std::uint32_t fx,
                              std::uint32_t fy) {
    const Premultiplied a = Load(row0 + x0 * 4), b = Load(row0 + x1 * 4);
    const Premultiplied c = Load(row1 + x0 * 4), d = Load(row1 + x1 * 4);
    auto mix = [&](std::uint32_t p, std::uint32_t q, std::uint32_t s, std::uint32_t t) {
        return (Lerp(p, q, fx) * (256 - fy) + Lerp(s, t, fx) * fy + 32768) >> 16;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

}  // namespace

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
    Image& pixels = target_.Pixels();
    if (a == 255) {
        // Build one opaque row, then copy it: a fill is a memory write, nothing more.
        std::uint8_t* first = pixels.Row(span.row0) + span.x0 * 4;
        for (int x = 0; x < span.x1 - span.x0; ++x) std::memcpy(first + x * 4, &c, 4);
        for (int row = span.row0 + 1; row < span.row1; ++row) {
            std::memcpy(pixels.Row(row) + span.x0 * 4, first, static_cast<std::size_t>(span.x1 - span.x0) * 4);
        }
        return;
    }
    const std::uint32_t r = Div255(c.r * a), g = Div255(c.g * a), b = Div255(c.b * a);
    for (int row = span.row0; row < span.row1; ++row) {
        std::uint8_t* pixel = pixels.Row(row) + span.x0 * 4;
        for (int x = span.x0; x < span.x1; ++x, pixel += 4) PixelBlend::Over(pixel, r, g, b, a);
    }
}

Painter::Tap Painter::MakeTap(float texel, int size, ImageFilter filter) {
    texel = std::clamp(texel, -1.0f, static_cast<float>(size) + 1.0f);  // keeps the int casts defined
    if (filter == ImageFilter::Nearest) {
        const int index = std::clamp(static_cast<int>(std::floor(texel)), 0, size - 1);
        return {index, index, 0};
    }
    const float centred = texel - 0.5f;
    const float floorValue = std::floor(centred);
    const int first = static_cast<int>(floorValue);
    const auto weight = static_cast<std::uint32_t>(std::lround((centred - floorValue) * 256.0f));
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), std::min(weight, 256u)};
}

void Painter::DrawImage(const Image& image, const Rect& rect, const ImageStyle& style) {
    if (image.Empty()) return;
    const Rect dest = style.preserveAspect ? FitAspect(rect, image.Width(), image.Height()) : rect;
    if (!(dest.width > 0 && dest.height > 0)) return;
    const PixelSpan span = Visible(Space().Cover(dest));
    const std::uint32_t alphaScale = AlphaByte(style.tint.a, style.opacity);
    if (span.Empty() || alphaScale == 0) return;

    // Premultiplied tint: colour channels scale by tint * alpha, alpha by alpha.
    const Rgba8 tint = Rgba8::FromColor(style.tint);
    const std::uint32_t tr = Div255(tint.r * alphaScale), tg = Div255(tint.g * alphaScale),
                        tb = Div255(tint.b * alphaScale), ta = alphaScale;
    const bool plain = tr == 255 && tg == 255 && tb == 255 && ta == 255;

    const float left = dest.x;
    const float top = Space().ToMemoryY(dest.YMax());
    const float texelsPerColumn = static_cast<float>(image.Width()) / dest.width;
    const float texelsPerRow = static_cast<float>(image.Height()) / dest.height;

    columns_.resize(static_cast<std::size_t>(span.x1 - span.x0));
    for (int x = span.x0; x < span.x1; ++x) {
        columns_[x - span.x0] = MakeTap((x + 0.5f - left) * texelsPerColumn, image.Width(), style.filter);
    }

    Image& pixels = target_.Pixels();
    for (int row = span.row0; row < span.row1; ++row) {
        const Tap rowTap = MakeTap((row + 0.5f - top) * texelsPerRow, image.Height(), style.filter);
        const std::uint8_t* source0 = image.Row(rowTap.first);
        const std::uint8_t* source1 = image.Row(rowTap.second);
        std::uint8_t* pixel = pixels.Row(row) + span.x0 * 4;
        for (const Tap& column : columns_) {
            Premultiplied s = style.filter == ImageFilter::Nearest
                                  ? Load(source0 + column.first * 4)
                                  : Bilinear(source0, source1, column.first, column.second, column.weight,
                                             rowTap.weight);
            if (!plain) s = {Div255(s.r * tr), Div255(s.g * tg), Div255(s.b * tb), Div255(s.a * ta)};
            PixelBlend::Put(pixel, s.r, s.g, s.b, s.a);
            pixel += 4;
        }
    }
}

void Painter::DrawMask(const AlphaMask& mask, int left, int top, const Color& color, float opacity) {
    const PixelSpan span = Visible(Space().Block(left, top, mask.width, mask.height));
    const std::uint32_t alpha = AlphaByte(color.a, opacity);
    if (span.Empty() || alpha == 0) return;
    const Rgba8 c = Rgba8::FromColor(color);
    const int maskRow0 = Space().ToMemoryRow(top);
    Image& pixels = target_.Pixels();
    for (int row = span.row0; row < span.row1; ++row) {
        const std::uint8_t* coverage = mask.coverage + (row - maskRow0) * mask.pitch + (span.x0 - left);
        std::uint8_t* pixel = pixels.Row(row) + span.x0 * 4;
        for (int x = span.x0; x < span.x1; ++x, ++coverage, pixel += 4) {
            if (*coverage == 0) continue;
            const std::uint32_t a = Div255(*coverage * alpha);
            PixelBlend::Put(pixel, Div255(c.r * a), Div255(c.g * a), Div255(c.b * a), a);
        }
    }
}

Rect Painter::FitAspect(const Rect& rect, int imageWidth, int imageHeight) {
    if (imageWidth <= 0 || imageHeight <= 0) return rect;
    const float scale = std::min(rect.width / static_cast<float>(imageWidth), rect.height / static_cast<float>(imageHeight));
    const float width = imageWidth * scale, height = imageHeight * scale;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace Engine
