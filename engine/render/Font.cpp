/*
 * Loads one FreeType face and serves its line metrics and glyph coverage, cached by pixel size.
 * GetGlyph tries the font's own cache, then glyphs borrowed from other fonts, then the fallback,
 * and renders only when these give nothing. The face holds one size and one loaded glyph at a
 * time, so Metrics and Render call UseSize before they read from it.
 */
#include "engine/render/Font.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace Engine {
namespace {

// FreeType counts in 64ths of a pixel; adding 32 rounds to the nearest: 95 gives 1 and 100 gives
// 2.
int RoundedPixels(FT_Pos value26_6) { return static_cast<int>((value26_6 + 32) >> 6); }

std::uint64_t GlyphKey(char32_t codepoint, int pixelSize) {
    // The size fills the upper 32 bits and the character the lower: U+0041 at 16 pixels is
    // 0x1000000041.
    return (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
}

}  // namespace

Font::Font(FT_LibraryRec_* library, std::string file, int faceIndex, std::string family)
    : file_(std::move(file)), family_(std::move(family)) {
    if (const FT_Error error = FT_New_Face(library, file_.c_str(), faceIndex, &face_)) {
        throw Error(fmt::format("cannot load font '{}' from '{}': FreeType error {} ({})", family_, file_, error,
                                FT_Error_String(error) ? FT_Error_String(error) : "unknown"));
    }
}

// The library must still be open here, since closing it frees its faces too.
Font::~Font() { FT_Done_Face(face_); }

void Font::UseSize(int pixelSize) {
    if (pixelSize < 1 || pixelSize > MaxPixelSize) {
        throw ArgumentError(fmt::format("font '{}': pixel size {} is outside 1..{}", family_, pixelSize, MaxPixelSize));
    }
    if (pixelSize == currentSize_) return;
    if (const FT_Error error = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize))) {
        throw Error(fmt::format("font '{}' ('{}') cannot be set to {} pixels: FreeType error {}", family_, file_,
                                pixelSize, error));
    }
    // Noted only on success, so a size that FreeType refused is not taken for the current one.
    currentSize_ = pixelSize;
}

const FontMetrics& Font::Metrics(int pixelSize) {
    if (auto it = metrics_.find(pixelSize); it != metrics_.end()) return it->second;
    UseSize(pixelSize);
    const FT_Size_Metrics& size = face_->size->metrics;
    // FreeType's descender is negative below the baseline; the sign is turned to store a positive
    // distance.
    FontMetrics metrics{RoundedPixels(size.ascender), RoundedPixels(-size.descender), RoundedPixels(size.height)};
    return metrics_.emplace(pixelSize, metrics).first->second;
}

bool Font::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(face_, codepoint) != 0; }

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = GlyphKey(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    if (auto it = borrowed_.find(key); it != borrowed_.end()) return *it->second;
    if (fallback_ && !HasGlyph(codepoint)) {
        // With no other font to ask, or only this one, the code falls through to Render, where
        // FreeType supplies the face's missing-glyph shape.
        if (Font* other = fallback_(codepoint); other && other != this) {
            const Glyph& glyph = other->GetGlyph(codepoint, pixelSize);
            // Keeps a pointer into the other font's cache, so that font must outlive the use of
            // this entry. The fallback is not asked again for this key.
            borrowed_.emplace(key, &glyph);
            return glyph;
        }
    }
    return Render(codepoint, pixelSize);
}

const Glyph& Font::Render(char32_t codepoint, int pixelSize) {
    UseSize(pixelSize);
    if (const FT_Error error = FT_Load_Char(face_, codepoint, FT_LOAD_RENDER)) {
        throw Error(fmt::format("font '{}' cannot render U+{:04X} at {} pixels: FreeType error {}", family_,
                                static_cast<std::uint32_t>(codepoint), pixelSize, error));
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A blank such as a space has no pixels, so its mode does not matter.
    if (bitmap.width > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        throw Error(fmt::format("font '{}' ('{}') rendered U+{:04X} in pixel mode {}, not 8-bit gray", family_, file_,
                                static_cast<std::uint32_t>(codepoint), static_cast<int>(bitmap.pixel_mode)));
    }
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = RoundedPixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    // Copied row by row because the pitch may exceed the width, while coverage is packed tight;
    // the next load overwrites the slot's bitmap.
    for (int row = 0; row < glyph.height; ++row) {
        // Gray bitmaps from FT_LOAD_RENDER run top down with a positive pitch.
        std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width,
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch,
                    static_cast<std::size_t>(glyph.width));
    }
    return glyphs_.emplace(GlyphKey(codepoint, pixelSize), std::move(glyph)).first->second;
}

}  // namespace Engine
