/*
 * Gives a mask's screen rectangle and finds which mask hides a point from an object.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace Engine::UI {

Rect RectMask::ScreenRect() const {
    RectTransform* rect = GetRectTransform();
    return rect ? rect->WorldRect() : Rect{};
}

const RectMask* RectMask::ClippingAt(const GameObject& object, glm::vec2 screenPoint) {
    // The walk starts at the object itself, so its own mask counts, and ends at the first that
    // excludes the point.
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetEnabledComponent<RectMask>();
        if (mask && !mask->ScreenRect().Contains(screenPoint)) return mask;
    }
    return nullptr;
}

}  // namespace Engine::UI
