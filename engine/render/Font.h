#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

// One rendered glyph at one pixel size. `coverage` is width x height bytes, rows top first.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen position to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top edge
    int advance = 0;  // pen movement to the next glyph, whole pixels
    std::vector<std::uint8_t> coverage;
};

// Vertical measures of a font at one pixel size, whole pixels.
struct FontMetrics {
    int ascender = 0;    // baseline to the top of the tallest glyphs
    int descender = 0;   // baseline down to the bottom of the lowest glyphs (positive)
    int lineHeight = 0;  // baseline to baseline
};

// A FreeType face with its glyphs cached per pixel size. Returned glyph references stay valid as
// long as the Font lives. Created by FontLibrary; main thread only.
class Font {
public:
    Font(FT_LibraryRec_* library, std::string file, int faceIndex, std::string family);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return family_; }
    const std::string& File() const { return file_; }

    // Pixel sizes are 1..MaxPixelSize; others are an ArgumentError. A character the face lacks
    // comes from the fallback's font, and renders as the face's missing-glyph box when there is
    // none.
    static constexpr int MaxPixelSize = 1024;
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    const FontMetrics& Metrics(int pixelSize);

    bool HasGlyph(char32_t codepoint) const;

    // Names another font that has a character this face lacks, or null when no font has it.
    using Fallback = std::function<Font*(char32_t)>;
    bool HasFallback() const { return static_cast<bool>(fallback_); }
    void SetFallback(Fallback fallback) { fallback_ = std::move(fallback); }

private:
    void UseSize(int pixelSize);
    // With this face itself: its missing-glyph box for a character it lacks.
    const Glyph& Render(char32_t codepoint, int pixelSize);

    std::string file_;
    std::string family_;
    FT_FaceRec_* face_ = nullptr;
    int currentSize_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, const Glyph*> borrowed_;  // the fallback fonts' glyphs
    Fallback fallback_;
    std::unordered_map<int, FontMetrics> metrics_;
};

}  // namespace Engine
