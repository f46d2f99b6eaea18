#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

// Clips its object's subtree to the object's own rectangle: nothing of it is drawn outside, and a
// touch outside reaches nothing in it. A scroll view's viewport carries one, so rows scrolled out
// of view can neither be seen nor tapped. Masks nest: what shows is what every mask above leaves.
class RectMask : public Component {
public:
    // The rectangle it clips to, in screen pixels; empty on an object without a rect transform.
    Rect ScreenRect() const;

    // The innermost enabled mask on `object` or above it whose rectangle leaves `screenPoint`
    // outside, or nullptr when the point shows through every one of them.
    static const RectMask* ClippingAt(const GameObject& object, glm::vec2 screenPoint);
};

}  // namespace Engine::UI
