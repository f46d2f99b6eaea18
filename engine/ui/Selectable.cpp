/*
 * Gates taps on pressable controls: Tap asks IsInteractable first, and only then runs the derived
 * class's OnTap.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    // The cheap flags come first, so the canvas groups are consulted only when both hold.
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Selectable::Tap() {
    if (IsInteractable()) OnTap();
}

void Selectable::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("interactable", interactable_);
}

}  // namespace Engine::UI
