#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/TextLayout.h"

namespace Engine {

// Draws laid-out text glyph by glyph through the backend, so text obeys the same clip and blending
// as the rest of the UI pass. Main thread only.
class TextRasterizer {
public:
    static void Draw(DrawBackend& backend, const TextLayout& layout, const Color& color, float opacity = 1.0f);

    // Lays out and draws in one go, for text drawn once (labels that change every frame).
    static void Draw(DrawBackend& backend, Font& font, std::string_view utf8, const TextStyle& style, const Rect& rect,
                     const Color& color, float opacity = 1.0f);
};

}  // namespace Engine
