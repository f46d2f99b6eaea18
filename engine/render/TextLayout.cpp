#include "engine/render/TextLayout.h"

#include "engine/render/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// One line of the decoded text: characters [begin, end), trailing spaces already left out, and
// an ellipsis after them when the line was cut short.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
    bool ellipsis = false;
};

constexpr char32_t Ellipsis = U'\u2026';

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsInvisibleControl(char32_t c) { return c == U'\r'; }

// A carriage return takes no width, so "\r\n" lays out like "\n"; a tab is as wide as one space.
int Advance(Font& font, char32_t c, int pixelSize) {
    if (IsInvisibleControl(c)) return 0;
    return font.GetGlyph(IsSpace(c) ? U' ' : c, pixelSize).advance;
}

// Spaces hang past the right edge instead of forcing a break; a break drops the spaces before
// the word it moves down. A word wider than a whole line breaks between characters.
std::vector<Line> BreakLines(Font& font, const std::u32string& text, const TextStyle& style, float wrapWidth) {
    std::vector<Line> lines;
    if (text.empty()) return lines;
    const float limit = style.wrap ? wrapWidth + 0.01f : std::numeric_limits<float>::infinity();
    constexpr std::size_t none = std::u32string::npos;

    Line current;
    int penWidth = 0;              // every advance on the line so far, spaces included
    std::size_t wordStart = none;  // where the line may break: first character of the last word
    bool afterSpace = false;
    Line beforeWord;  // the line as it stands if it breaks at wordStart
    int wordWidth = 0;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back(current);
            current = {i + 1, i + 1, 0};
            penWidth = 0, wordStart = none, afterSpace = false;
            continue;
        }
        const int advance = Advance(font, c, style.pixelSize);
        if (IsSpace(c) || IsInvisibleControl(c)) {
            penWidth += advance;
            afterSpace = afterSpace || IsSpace(c);
            continue;
        }
        if (afterSpace && current.end > current.begin) {
            wordStart = i, beforeWord = current, wordWidth = 0;
        }
        afterSpace = false;
        if (static_cast<float>(penWidth + advance) > limit && current.end > current.begin) {
            if (wordStart != none) {
                lines.push_back(beforeWord);
                current = {wordStart, i, wordWidth};
            } else {
                lines.push_back(current);
                current = {i, i, 0};
            }
            penWidth = current.width, wordStart = none;
        }
        penWidth += advance;
        wordWidth += advance;
        current.end = i + 1;
        current.width = penWidth;
    }
    lines.push_back(current);
    return lines;
}

// Drops characters from the end of a line wider than `width` until the rest and an ellipsis fit;
// spaces left before the ellipsis go too. A line with room for nothing keeps the ellipsis alone.
void CutShort(Font& font, const std::u32string& text, int pixelSize, float width, Line& line) {
    if (static_cast<float>(line.width) <= width + 0.01f) return;
    const int ellipsis = Advance(font, Ellipsis, pixelSize);
    while (line.end > line.begin &&
           (static_cast<float>(line.width + ellipsis) > width + 0.01f || IsSpace(text[line.end - 1]))) {
        line.width -= Advance(font, text[--line.end], pixelSize);
    }
    line.width += ellipsis;
    line.ellipsis = true;
}

// Rounded once per step, so all baselines are the same whole number of pixels apart.
int LineStep(const FontMetrics& metrics, const TextStyle& style) {
    return static_cast<int>(std::lround(metrics.lineHeight * style.lineSpacing));
}

// Spacing applies between lines only: three lines of height 20 at spacing 1.5 take 2 * 30 + 20 =
// 80.
int BlockHeight(std::size_t lineCount, const FontMetrics& metrics, const TextStyle& style) {
    if (lineCount == 0) return 0;
    return static_cast<int>(lineCount - 1) * LineStep(metrics, style) + metrics.lineHeight;
}

// Halves go up on both sides of zero (-2.5 becomes -2), so text crossing the origin moves in even
// steps.
int RoundPixel(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

}  // namespace

TextLayout::TextLayout(Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Line> lines = BreakLines(font, text, style, rect.width);
    if (style.ellipsis) {
        for (Line& line : lines) CutShort(font, text, style.pixelSize, rect.width, line);
    }
    const FontMetrics& metrics = font.Metrics(style.pixelSize);
    const int blockHeight = BlockHeight(lines.size(), metrics, style);
    int top = 0;
    switch (style.vertical) {
        case VerticalAlign::Top: top = RoundPixel(rect.YMax()); break;
        case VerticalAlign::Middle: top = RoundPixel(rect.YMax() - (rect.height - blockHeight) / 2); break;
        case VerticalAlign::Bottom: top = RoundPixel(rect.YMin()) + blockHeight; break;
    }

    int boundsLeft = std::numeric_limits<int>::max(), boundsRight = std::numeric_limits<int>::min();
    int baseline = top - metrics.ascender;
    for (const Line& line : lines) {
        int x = 0;
        switch (style.horizontal) {
            case HorizontalAlign::Left: x = RoundPixel(rect.XMin()); break;
            case HorizontalAlign::Center: x = RoundPixel(rect.XMin() + (rect.width - line.width) / 2); break;
            case HorizontalAlign::Right: x = RoundPixel(rect.XMax()) - line.width; break;
        }
        boundsLeft = std::min(boundsLeft, x);
        boundsRight = std::max(boundsRight, x + line.width);
        const auto place = [&](char32_t c) {
            const Glyph& glyph = font.GetGlyph(IsSpace(c) ? U' ' : c, style.pixelSize);
            if (glyph.width > 0 && glyph.height > 0) glyphs_.push_back({&glyph, x, baseline});
            x += glyph.advance;
        };
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!IsInvisibleControl(text[i])) place(text[i]);
        }
        if (line.ellipsis) place(Ellipsis);
        baseline -= LineStep(metrics, style);
    }
    lineCount_ = static_cast<int>(lines.size());
    if (lines.empty()) boundsLeft = boundsRight = RoundPixel(rect.XMin());
    bounds_ = {static_cast<float>(boundsLeft), static_cast<float>(top - blockHeight),
               static_cast<float>(boundsRight - boundsLeft), static_cast<float>(blockHeight)};
}

TextLayout::Size TextLayout::Measure(Font& font, std::string_view utf8, const TextStyle& style, float wrapWidth) {
    const std::vector<Line> lines = BreakLines(font, DecodeUtf8(utf8), style, wrapWidth);
    int width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {static_cast<float>(width),
            static_cast<float>(BlockHeight(lines.size(), font.Metrics(style.pixelSize), style))};
}

}  // namespace Engine
