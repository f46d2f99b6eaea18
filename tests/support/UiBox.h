#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"

#include <string>

namespace Engine::Testing {

// A UI child whose rectangle is `rect` in its parent's space, measured from the parent's
// bottom-left corner: the shape most layout, hit-test and pixel tests start from.
inline GameObject& MakeUiBox(GameObject& parent, const std::string& name, Rect rect) {
    GameObject& object = parent.CreateChild(name, GameObject::Kind::UI);
    RectTransform& transform = *object.GetRectTransform();
    transform.SetAnchorMin({0, 0});
    transform.SetAnchorMax({0, 0});
    transform.SetPivot({0, 0});
    transform.SetAnchoredPosition(rect.Min());
    transform.SetSizeDelta(rect.Size());
    return object;
}

}  // namespace Engine::Testing
