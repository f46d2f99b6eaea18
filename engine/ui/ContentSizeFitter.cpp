/*
 * Resizes the object's rectangle to the preferred size LayoutSystem reports, on the axes set to
 * PreferredSize; the other axis keeps its size delta. Without a rect transform or a fitted axis it
 * does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutSystem.h"

namespace Engine::UI {

void ContentSizeFitter::Fit() const {
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const bool fit[2] = {horizontalFit_ == FitMode::PreferredSize, verticalFit_ == FitMode::PreferredSize};
    if (!fit[0] && !fit[1]) return;
    glm::vec2 preferred = LayoutSystem::PreferredSize(*rect, false, false);
    // The size the anchors already give, which the delta must leave out: stretched across a parent
    // 300 wide, a preferred width of 200 needs a delta of -100; with both anchors together it
    // needs 200.
    glm::vec2 anchorSpan = (rect->AnchorMax() - rect->AnchorMin()) * rect->ParentRect().Size();
    glm::vec2 sizeDelta = rect->SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (fit[axis]) sizeDelta[axis] = preferred[axis] - anchorSpan[axis];
    }
    rect->SetSizeDelta(sizeDelta);
}

void ContentSizeFitter::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("horizontalFit", horizontalFit_);
    visitor.Field("verticalFit", verticalFit_);
}

}  // namespace Engine::UI
