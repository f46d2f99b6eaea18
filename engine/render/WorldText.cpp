/*
 * Passes the label's own fields, each under its name, to a field visitor after the base component
 * has passed its own.
 */
#include "engine/render/WorldText.h"

#include "engine/core/FieldVisitor.h"

namespace Engine {

void WorldText::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("size", size_);
    visitor.Field("color", color_);
    visitor.Field("alignment", alignment_);
}

}  // namespace Engine
