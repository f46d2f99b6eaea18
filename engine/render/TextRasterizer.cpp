/*
 * Hands each placed glyph's coverage to the painter as a mask, adding the glyph's left and top
 * offsets to its pen position and baseline. The one-shot overload builds a temporary layout and
 * passes it to the first.
 */
#include "engine/render/TextRasterizer.h"

namespace Engine {

void TextRasterizer::Draw(Painter& painter, const TextLayout& layout, const Color& color, float opacity) {
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Glyph& glyph = *placed.glyph;
        painter.DrawMask({glyph.coverage.data(), glyph.width, glyph.height, glyph.width}, placed.x + glyph.left,
                         placed.baseline + glyph.top, color, opacity);
    }
}

void TextRasterizer::Draw(Painter& painter, Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect,
                          const Color& color, float opacity) {
    Draw(painter, TextLayout(font, utf8, style, rect), color, opacity);
}

}  // namespace Engine
