/*
 * Passes the layout preferences that containers read to a field visitor, after the fields of the
 * base component.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldVisitor.h"

namespace Engine::UI {

void LayoutElement::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("ignoreLayout", ignoreLayout_);
    visitor.Field("preferredWidth", preferredWidth_);
    visitor.Field("preferredHeight", preferredHeight_);
    visitor.Field("flexibleWidth", flexibleWidth_);
    visitor.Field("flexibleHeight", flexibleHeight_);
}

}  // namespace Engine::UI
