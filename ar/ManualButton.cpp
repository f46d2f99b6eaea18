/*
 * Shows manual placement on the button by its outline alone.
 */
#include "ar/ManualButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ManualButton::SetupForManual(bool manual) {
    // Only the image is disabled, so its object stays active.
    if (outlineImage) outlineImage->SetEnabled(manual);
}

void ManualButton::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("outlineImage", outlineImage);
    visitor.Field("button", button);
}
