/*
 * Holds a render texture's size and turns what its cameras draw into an image or a PNG at the
 * moment of the read. ReadPixels and ReadAsPng both go through DrawnNow, which checks the size and
 * asks the drawer added last to draw; a null answer becomes an empty picture of the texture's
 * size. The drawer list and the active texture are process-wide statics. The list holds bare
 * pointers, so a drawer must be removed before it is destroyed, while the active texture is kept
 * alive by its shared pointer.
 */
#include "engine/render/RenderTexture.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/PictureRevision.h"
#include "engine/render/PixelBlend.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<RenderTextureDrawer*>& Drawers() {
    static std::vector<RenderTextureDrawer*> drawers;
    return drawers;
}

std::shared_ptr<RenderTexture>& ActiveTexture() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

bool ValidSide(int side) { return side >= 1 && side <= RenderTexture::MaxSide; }

// Premultiplied to straight alpha; a transparent pixel has no colour to recover.
std::uint32_t Unpremultiply(std::uint32_t word) {
    const std::uint32_t alpha = PixelBlend::AlphaOf(word);
    if (alpha == 0) return 0;
    if (alpha == 255) return word;
    // Adding half of alpha rounds to nearest: with alpha 128, a stored 64 gives (16320 + 64) / 128
    // = 128. The cap covers a channel larger than its alpha, which would otherwise spill into the
    // neighbouring channel when packed.
    auto channel = [&](int shift) { return std::min(255u, (((word >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
    return PixelBlend::Pack(channel(0), channel(8), channel(16), alpha);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) { SetSize(width, height); }

void RenderTexture::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused size leaves the old one whole.
    if (!ValidSide(width) || !ValidSide(height)) {
        throw ArgumentError(fmt::format("RenderTexture::SetSize({}, {}) on {}: each side must be 1..{}", width, height,
                                        Describe(), MaxSide));
    }
    PictureRevision::Assign(width_, width);
    PictureRevision::Assign(height_, height);
}

const Picture* RenderTexture::DrawnNow() {
    // DescribeFields hands the visitor the fields themselves, so a size may have arrived without
    // passing through SetSize.
    if (!ValidSide(width_) || !ValidSide(height_)) {
        throw ArgumentError(fmt::format("{} is {}x{}; each side must be 1..{}", Describe(), width_, height_, MaxSide));
    }
    return Drawers().empty() ? nullptr : Drawers().back()->DrawCamerasInto(*this);
}

std::vector<std::uint8_t> RenderTexture::ReadAsPng() {
    // Premultiplied colour is already the colour over black, and the encoding drops alpha.
    if (const Picture* drawn = DrawnNow()) return PngCodec::Encode(*drawn, PngChannels::Rgb);
    return PngCodec::Encode(Picture(width_, height_), PngChannels::Rgb);
}

Picture RenderTexture::ReadPixels(TextureFormat format) {
    const Picture* drawn = DrawnNow();
    // The drawn picture belongs to the drawer and lasts until its next draw, so it is only
    // borrowed here and the result is built in a separate image.
    const Picture blank = drawn ? Picture() : Picture(width_, height_);
    const Picture& pixels = drawn ? *drawn : blank;
    Picture image(pixels.Width(), pixels.Height());
    for (int y = 0; y < pixels.Height(); ++y) {
        const std::uint32_t* from = pixels.RowWords(y);
        std::uint8_t* to = image.Row(y);
        for (int x = 0; x < pixels.Width(); ++x, to += 4) {
            // Premultiplied colour is already the colour over black.
            const std::uint32_t word = format == TextureFormat::RGB24 ? from[x] | 0xFF000000u : Unpremultiply(from[x]);
            PixelBlend::StoreWord(to, word);
        }
    }
    return image;
}

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return ActiveTexture(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { ActiveTexture() = std::move(texture); }

void RenderTexture::AddDrawer(RenderTextureDrawer& drawer) { Drawers().push_back(&drawer); }

// Removes every entry for this drawer, and does nothing if there is none; the one added before it
// then fills textures again.
void RenderTexture::RemoveDrawer(RenderTextureDrawer& drawer) { std::erase(Drawers(), &drawer); }

void RenderTexture::DescribeFields(FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("width", width_);
    visitor.Field("height", height_);
}

std::string RenderTexture::Describe() const {
    return AssetPath().empty() ? std::string("a render texture") : fmt::format("render texture \"{}\"", AssetPath());
}

}  // namespace Engine
