/*
 * Binds the overlay's two buttons to their field names; the class itself handles no clicks.
 */
#include "ar/HelpOverlayView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"

void HelpOverlayView::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("CloseButton", CloseButton);
    visitor.Field("DoneButton", DoneButton);
}
