/*
 * Passes the page's commands to the placement mode in force and turns that mode's answers into
 * events once per frame. The two Setup methods swap the enabled mode, redirect
 * currentPlacementMode and tell the holder and the upsell controller.
 */
#include "ar/ARPlacement.h"

#include "ar/PlaceManually.h"
#include "ar/PlaceOnPlane.h"
#include "ar/TVHolderController.h"
#include "ar/UpsellController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/FindFirstActive.h"

void ARPlacement::Awake() { currentPlacementMode = placeManually; }

void ARPlacement::SetupForManualPlacement() {
    if (placeManually) placeManually->SetEnabled(true);
    if (placeOnPlane) placeOnPlane->SetEnabled(false);
    currentPlacementMode = placeManually;
    SetManual(true);
}

// The old mode is disabled before the new one is enabled, and the holder hears of the change last,
// when the switch is complete.
void ARPlacement::SetupForPlanePlacement() {
    if (placeManually) placeManually->SetEnabled(false);
    if (placeOnPlane) placeOnPlane->SetEnabled(true);
    currentPlacementMode = placeOnPlane;
    SetManual(false);
}

void ARPlacement::SetManual(bool manual) {
    if (TVHolderController* holder = Engine::FindFirstActive(tVHolderController)) holder->SetManual(manual);
    if (UpsellController* upsell = Engine::FindFirstActive(upsellController)) upsell->SetManual(manual);
}

void ARPlacement::PlaceTV() {
    if (currentPlacementMode) currentPlacementMode->PlaceTV();
}

void ARPlacement::Reset() {
    if (currentPlacementMode) currentPlacementMode->Reset();
}

void ARPlacement::Update() {
    // Read once per frame: if a handler of the first event switches modes, the plane question
    // still goes to the mode that was asked first.
    ARPlacementMode* mode = currentPlacementMode.Get();
    if (!mode) return;
    if (mode->ShowTapMessage()) {
        OnShowTapToPlaceMessage.Invoke();
    } else {
        OnHideTapToPlaceMessage.Invoke();
    }
    if (mode->FoundPlane()) OnFoundPlaneMessage.Invoke();
}

void ARPlacement::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("placeManually", placeManually);
    visitor.Field("placeOnPlane", placeOnPlane);
}
