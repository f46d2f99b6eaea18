#include "engine/ui/ScrollView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include <cmath>

namespace Engine::UI {
namespace {

// Below this, in screen pixels, the content counts as in place: rounding must not nudge it each frame.
constexpr float InPlace = 1e-3f;

// How far, in screen pixels, the content must move along one axis to be back in bounds: content at
// least as long as the view covers it end to end, shorter content starts where the view starts
// (`fromMax`: the view's top, measured downward).
float ShiftIntoView(float viewMin, float viewMax, float contentMin, float contentMax, bool fromMax) {
    if (contentMax - contentMin <= viewMax - viewMin) return fromMax ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

}  // namespace

glm::vec2 ScrollView::ContentParentPoint(glm::vec2 screenPoint) const {
    const GameObject* parent = content_->GetGameObject().Parent();
    if (!parent) return screenPoint;
    return glm::vec2(parent->GetTransform().InverseTransformPoint({screenPoint, 0}));
}

void ScrollView::BeginDrag(glm::vec2 pressPoint) {
    if (!content_) return;
    drag_ = DragStart{ContentParentPoint(pressPoint), content_->AnchoredPosition()};
}

void ScrollView::Drag(glm::vec2 screenPoint) {
    if (!drag_ || !content_) return;
    const glm::vec2 moved = ContentParentPoint(screenPoint) - drag_->pointer;
    glm::vec2 position = drag_->position;
    if (horizontal_) position.x += moved.x;
    if (vertical_) position.y += moved.y;
    content_->SetAnchoredPosition(position);
    KeepContentInView();
}

void ScrollView::EndDrag() { drag_.reset(); }

void ScrollView::KeepContentInView() {
    RectTransform* view = GetRectTransform();
    RectTransform* content = content_.Get();
    if (!view || !content) return;
    const Rect viewRect = view->WorldRect();
    const Rect contentRect = content->WorldRect();
    glm::vec2 shift(0);
    if (horizontal_) {
        shift.x = ShiftIntoView(viewRect.XMin(), viewRect.XMax(), contentRect.XMin(), contentRect.XMax(), false);
    }
    if (vertical_) {
        shift.y = ShiftIntoView(viewRect.YMin(), viewRect.YMax(), contentRect.YMin(), contentRect.YMax(), true);
    }
    if (std::abs(shift.x) < InPlace && std::abs(shift.y) < InPlace) return;
    const glm::vec2 from = ContentParentPoint(contentRect.Min());
    const glm::vec2 to = ContentParentPoint(contentRect.Min() + shift);
    content->SetAnchoredPosition(content->AnchoredPosition() + (to - from));
}

void ScrollView::LateUpdate() { KeepContentInView(); }

void ScrollView::OnDisable() { EndDrag(); }

void ScrollView::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("content", content_);
    visitor.Field("horizontal", horizontal_);
    visitor.Field("vertical", vertical_);
}

}  // namespace Engine::UI
