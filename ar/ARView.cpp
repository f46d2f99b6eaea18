/*
 * Passes the engine's frame update on as an event and names the view's control references for a
 * field visitor. It holds no behaviour of its own: ARPage attaches the click handlers and decides
 * what shows.
 */
#include "ar/ARView.h"

#include "ar/DeviceSelection.h"
#include "ar/HelpOverlayView.h"
#include "ar/ManualButton.h"
#include "ar/ModalView.h"
#include "ar/TrackingHint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// ARPage subscribes UpdateFrame here for each view, so the page's per-frame work follows the
// view's updates.
void ARView::Update() { updateAction.Invoke(); }

// The base's fields come first. A reference added to the header needs a line here as well, or the
// visitor never meets it.
void ARView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("MenuButton", MenuButton);
    visitor.Field("StandModeButton", StandModeButton);
    visitor.Field("WallModeButton", WallModeButton);
    visitor.Field("ResetButton", ResetButton);
    visitor.Field("HelpButton", HelpButton);
    visitor.Field("CameraButton", CameraButton);
    visitor.Field("DetailsButton", DetailsButton);
    visitor.Field("StandModeButtons", StandModeButtons);
    visitor.Field("ManualModal", ManualModal);
    visitor.Field("DetailsButtonImage", DetailsButtonImage);
    visitor.Field("DeviceSelection", DeviceSelection);
    visitor.Field("ModelNameText", ModelNameText);
    visitor.Field("PlaceTvButton", PlaceTvButton);
    visitor.Field("ManualPlacement", ManualPlacement);
    visitor.Field("ScanAnimation", ScanAnimation);
    visitor.Field("TrackingHint", TrackingHint);
    visitor.Field("HelpView", HelpView);
    visitor.Field("ModeSelectionImage", ModeSelectionImage);
    visitor.Field("ModeSelectionStand", ModeSelectionStand);
    visitor.Field("ModeSelectionWall", ModeSelectionWall);
}
