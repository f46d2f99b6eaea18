/*
 * Works out where a UI graphic lies on screen and the colour it is drawn in, and passes its stored
 * values to a field visitor.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

Rect Graphic::ScreenRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->WorldRect() : Rect{};
}

Engine::Color Graphic::DrawColor() const {
    // Only alpha is scaled: a colour alpha of 0.5 under an effective group alpha of 0.5 gives
    // 0.25.
    return color_.WithAlpha(color_.a * CanvasGroup::EffectiveAlpha(GetGameObject()));
}

void Graphic::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("color", color_);
    visitor.Field("raycastTarget", raycastTarget_);
}

}  // namespace Engine::UI
