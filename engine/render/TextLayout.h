#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Font.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    int pixelSize = 14;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;          // break lines at spaces (or inside a word too long for a line)
    float lineSpacing = 1.0f;  // multiplies the font's line height between baselines
    bool ellipsis = false;     // a line wider than the rectangle is cut short and ends in "…"
};

// A glyph placed on the screen: pen position and baseline in screen pixels (y up).
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    int x = 0;
    int baseline = 0;
};

// UTF-8 text broken into lines and aligned inside a rectangle, ready for TextRasterizer. Lines
// break at '\n' and, with wrapping on, where the next word would pass the rectangle's right edge.
// Text that does not fit is still laid out (it overflows, as labels do), unless the style cuts
// lines short with an ellipsis. The UI builds one when a
// label's text, style or rectangle changes; glyph pointers live as long as the Font.
class TextLayout {
public:
    TextLayout(Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    int LineCount() const { return lineCount_; }
    // The line boxes' union: widest line by (line count) line heights, in screen pixels.
    const Rect& Bounds() const { return bounds_; }

    // The size the text needs when wrapped to `wrapWidth` (or never wrapped if the style says so):
    // what layout groups and content fitters ask.
    struct Size {
        float width = 0;
        float height = 0;
    };
    static Size Measure(Font& font, std::string_view utf8, const TextStyle& style, float wrapWidth);

private:
    std::vector<PlacedGlyph> glyphs_;
    int lineCount_ = 0;
    Rect bounds_;
};

}  // namespace Engine
