/*
 * Draws laid-out text by passing its glyphs one by one to the backend, building the layout first
 * when given plain text.
 */
#include "engine/render/TextRasterizer.h"

namespace Engine {

void TextRasterizer::Draw(DrawBackend& backend, const TextLayout& layout, const Color& color, float opacity) {
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Glyph& glyph = *placed.glyph;
        // Moves from the pen position on the baseline to the bitmap's top-left corner.
        backend.DrawGlyph(glyph, placed.x + glyph.left, placed.baseline + glyph.top, color, opacity);
    }
}

void TextRasterizer::Draw(DrawBackend& backend, Font& font, std::string_view utf8, const TextStyle& style,
                          const Rect& rect, const Color& color, float opacity) {
    Draw(backend, TextLayout(font, utf8, style, rect), color, opacity);
}

}  // namespace Engine
