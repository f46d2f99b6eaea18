/*
 * Shows or hides a template's stand on the holder's request; the two authored positions are only
 * stored here, and the holder moves the set to one of them.
 */
#include "ar/TVAnchoringController.h"

#include "engine/core/FieldVisitor.h"

void TVAnchoringController::SetupForVertical() { ShowStand(false); }

void TVAnchoringController::SetupForHorizontal() { ShowStand(true); }

void TVAnchoringController::ShowStand(bool shown) {
    if (stand) stand->SetActive(shown);
}

void TVAnchoringController::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("stand", stand);
    visitor.Field("verticalPosition", verticalPosition);
    visitor.Field("horizontalPosition", horizontalPosition);
}
