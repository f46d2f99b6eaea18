/*
 * Describes a label's state to a field visitor under string names, the base graphic's fields
 * before the label's own.
 */
#include "engine/ui/Text.h"

#include "engine/core/FieldVisitor.h"

namespace Engine::UI {

void Text::DescribeFields(FieldVisitor& visitor) {
    Graphic::DescribeFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("fontSize", fontSize_);
    visitor.Field("alignment", alignment_);
    visitor.Field("wrap", wrap_);
    visitor.Field("ellipsis", ellipsis_);
}

}  // namespace Engine::UI
