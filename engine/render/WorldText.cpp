/*
 * Measures a label's text block and hands its fields to a visitor; the measurement is kept with
 * the text, size and alignment it was made for.
 */
#include "engine/render/WorldText.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/AlignedTextStyle.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace Engine {

glm::vec2 WorldText::BlockSize() const {
    if (text_.empty()) return glm::vec2(0);
    if (measured_.text != text_ || measured_.size != size_ || measured_.alignment != alignment_) {
        // The renderer's fonts are its own; measuring needs only the same face.
        static FontLibrary fonts;
        // Laid out at 64 pixels to the em, then scaled: 128 pixels at size 0.1 make 128 * 0.1 / 64
        // = 0.2 metres.
        const TextLayout::Size block =
            TextLayout::Measure(fonts.Get(), text_, AlignedTextStyle(alignment_, MeasurePixels, false), 0);
        measured_ = {text_, size_, alignment_, glm::vec2(block.width, block.height) * (size_ / MeasurePixels)};
    }
    return measured_.block;
}

void WorldText::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("size", size_);
    visitor.Field("color", color_);
    visitor.Field("alignment", alignment_);
}

}  // namespace Engine
