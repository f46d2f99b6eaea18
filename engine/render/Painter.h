#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ScreenSpace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A coverage bitmap, one byte per pixel, rows top first (what FreeType renders).
struct AlphaMask {
    const std::uint8_t* coverage = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
};

// 2D drawing into a FrameBuffer for the UI pass: rectangle fills, images and coverage masks, all
// source-over with an opacity multiplier, clipped to the buffer and to an optional clip rectangle.
// Rectangles are in screen pixels, x right and y up from the bottom-left corner. Main thread only.
// Keep one per target across frames: it holds the clip and scratch rows that it reuses.
class Painter {
public:
    explicit Painter(FrameBuffer& target) : target_(target) {}

    FrameBuffer& Target() { return target_; }

    // Later draws touch only pixels whose centres lie inside `clip` (UI masks use it).
    void SetClip(const Rect& clip) { clip_ = clip; }
    void ResetClip() { clip_.reset(); }

    // A new round of drawing into the target, with no clip. A large image's scaled picture kept
    // from before is let go once a few rounds have not drawn it.
    void Begin();

    void FillRect(const Rect& rect, const Color& color, float opacity = 1.0f);

    // Scales `image` into `rect`; its top row lands at the rect's top edge.
    void DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style = {});

    // Paints `color` through `mask`, whose top-left pixel touches the screen point (left, top).
    void DrawMask(const AlphaMask& mask, int left, int top, const Color& color, float opacity = 1.0f);

    // The largest rectangle of the image's aspect that fits `rect`, centred in it.
    static Rect FitAspect(const Rect& rect, int imageWidth, int imageHeight);

private:
    // Where one destination column or row samples the image: between texels `first` and `second`,
    // `weight` / 256 of the way to the second.
    struct Tap {
        int first;
        int second;
        std::uint32_t weight;
    };

    ScreenSpace Space() const { return {target_.Width(), target_.Height()}; }
    PixelSpan Visible(const PixelSpan& span) const;
    static Tap MakeTap(float texel, int size, ImageFilter filter);
    // One image row resampled to the destination columns, premultiplied and tinted.
    struct ResampledRow {
        int imageRow = -1;
        bool opaque = false;
        std::vector<std::uint8_t> pixels;
    };
    const ResampledRow& Resampled(const Picture& image, int imageRow, int otherImageRow, const std::uint32_t* tint);

    // The last large image drawn (a quarter of the target or more, such as a full-screen
    // background), scaled and tinted as drawn, so that drawing it again the same way is a copy
    // or a blend of its rows.
    struct KeptScaling {
        const Picture* image = nullptr;
        std::uint64_t revision = 0;
        Rect dest;
        PixelSpan span;
        std::array<std::uint32_t, 4> tint{};
        ImageFilter filter = ImageFilter::Bilinear;
        std::vector<std::uint8_t> pixels{};  // premultiplied, the span's rows one after another
        std::vector<bool> opaque{};          // per row
        int roundsUnused = 0;

        bool Holds(const Picture& image, const Rect& dest, const PixelSpan& span,
                   const std::array<std::uint32_t, 4>& tint, ImageFilter filter) const;
        std::uint8_t* Row(int row) { return pixels.data() + static_cast<std::size_t>(row - span.row0) * RowBytes(); }
        std::size_t RowBytes() const { return static_cast<std::size_t>(span.x1 - span.x0) * 4; }
    };
    void DrawKept();

    FrameBuffer& target_;
    std::optional<Rect> clip_;
    // Scratch reused across draws so that drawing allocates only when a draw is wider than any before.
    std::vector<Tap> columns_;                  // texel indices counted from firstTexel_
    std::vector<std::uint16_t> columnWeights_;  // each column's weight repeated for its four bytes
    int firstTexel_ = 0;
    std::vector<std::uint32_t> texels_;
    std::vector<std::uint32_t> firstTexels_, secondTexels_;  // each column's two texels
    ResampledRow resampled_[2];
    std::vector<std::uint8_t> blended_;
    KeptScaling kept_;
};

}  // namespace Engine
