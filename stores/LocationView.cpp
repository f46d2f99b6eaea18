/*
 * Exposes the row's button and texts as named fields and, on waking, starts the routine that
 * reveals the row.
 */
#include "stores/LocationView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

void LocationView::DescribeFields(Engine::FieldVisitor& visitor) {
    View::DescribeFields(visitor);
    visitor.Field("LocationButton", LocationButton);
    visitor.Field("StorenameText", StorenameText);
    visitor.Field("AddressText", AddressText);
    visitor.Field("DistanceText", DistanceText);
}

void LocationView::Awake() { StartRoutine(MakeVisible()); }

Engine::Routine LocationView::MakeVisible() {
    // Alpha and input set earlier in the frame are overwritten after this wait; a row without a
    // canvas group stays as it is.
    co_yield Engine::Wait::EndOfFrame{};
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
}
