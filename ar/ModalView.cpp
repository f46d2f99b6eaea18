/*
 * Copies a ModalData into the widgets of a card. Each reference is checked on its own, so a card
 * without a title or an icon holder still takes the rest.
 */
#include "ar/ModalView.h"

#include "ar/ModalData.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ModalView::LoadFromData(const ModalData& data) {
    if (BackgroundImage) BackgroundImage->SetColor(data.BackgroundColor());
    if (Title) Title->SetText(data.Title());
    if (Body) Body->SetText(data.Body());
    // One flag drives both holders in opposite directions: an icon hides the buttons' holder, and
    // without one the image holder is hidden.
    if (ButtonsHolder) ButtonsHolder->SetActive(!data.HasIcon());
    if (ImageHolder) ImageHolder->SetActive(data.HasIcon());
}

void ModalView::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("BackgroundImage", BackgroundImage);
    visitor.Field("Title", Title);
    visitor.Field("Body", Body);
    visitor.Field("PositiveButton", PositiveButton);
    visitor.Field("NegativeButton", NegativeButton);
    visitor.Field("ModalButton", ModalButton);
    visitor.Field("ButtonsHolder", ButtonsHolder);
    visitor.Field("ImageHolder", ImageHolder);
}
