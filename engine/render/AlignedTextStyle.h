#pragma once

#include "engine/render/TextLayout.h"
#include "engine/ui/TextAlignment.h"

namespace Engine {

// The layout style for text placed by a 3x3 alignment (UI labels and 3D labels share it).
inline TextStyle AlignedTextStyle(UI::TextAlignment alignment, int pixelSize, bool wrap) {
    const glm::vec2 fraction = UI::AlignmentFraction(alignment);
    auto horizontal = fraction.x < 0.25f   ? HorizontalAlign::Left
                      : fraction.x > 0.75f ? HorizontalAlign::Right
                                           : HorizontalAlign::Center;
    auto vertical = fraction.y > 0.75f   ? VerticalAlign::Top
                    : fraction.y < 0.25f ? VerticalAlign::Bottom
                                         : VerticalAlign::Middle;
    return {.pixelSize = pixelSize, .horizontal = horizontal, .vertical = vertical, .wrap = wrap};
}

}  // namespace Engine
