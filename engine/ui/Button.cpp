/*
 * Turns a tap into an OnClick call and exposes that event as a field after those of Selectable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnTap() { OnClick.Invoke(); }

void Button::DescribeFields(FieldVisitor& visitor) {
    Selectable::DescribeFields(visitor);
    visitor.Field("OnClick", OnClick);
}

}  // namespace Engine::UI
