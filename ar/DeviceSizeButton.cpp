/*
 * Switches the look of one size button. Its two setters are independent: one shows or hides the
 * arrow's object, the other picks the pictures, so a hidden arrow still receives the picture that
 * matches the selected state.
 */
#include "ar/DeviceSizeButton.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void DeviceSizeButton::SetIsToggle(bool isToggle) {
    if (Arrow) Arrow->GetGameObject().SetActive(isToggle);
}

void DeviceSizeButton::SetSelected(bool isSelected) {
    if (Background) Background->SetSprite(isSelected ? BackgroundSelected : BackgroundUnselected);
    // On the toggle button, selected means the list is open, hence the closing arrow.
    if (Arrow) Arrow->SetSprite(isSelected ? ArrowClose : ArrowOpen);
}

void DeviceSizeButton::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("SizeText", SizeText);
    visitor.Field("Arrow", Arrow);
    visitor.Field("ArrowOpen", ArrowOpen);
    visitor.Field("ArrowClose", ArrowClose);
    visitor.Field("Background", Background);
    visitor.Field("BackgroundSelected", BackgroundSelected);
    visitor.Field("BackgroundUnselected", BackgroundUnselected);
    visitor.Field("Button", Button);
}
