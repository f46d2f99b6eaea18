/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and positions. Nothing
 * derived is cached: each query climbs through the parent rectangles again, so a parent's change
 * shows at once. The setters for offsets and local position solve back to the anchored position
 * and size delta, the stored values.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

glm::vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

glm::vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    // Taken before either setter runs, as OffsetMin reads both fields. With size delta 100, pivot
    // 0.5 and position 0, moving the minimum from -50 to -30 shifts by 20: size 80, position 10,
    // and the maximum stays at 50.
    glm::vec2 shift = offset - OffsetMin();
    SetSizeDelta(sizeDelta_ - shift);
    SetAnchoredPosition(anchoredPosition_ + shift * (glm::vec2(1) - pivot_));
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    glm::vec2 shift = offset - OffsetMax();
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(anchoredPosition_ + shift * pivot_);
}

Rect RectTransform::ParentRect() const {
    Transform* parent = Parent();
    auto* rectParent = dynamic_cast<RectTransform*>(parent);
    // An empty parent rectangle cancels the anchors, leaving sizeDelta_ as the size and the
    // parent's origin as the reference.
    return rectParent ? rectParent->LocalRect() : Rect{};
}

Rect RectTransform::LocalRect() const {
    Rect parent = ParentRect();
    glm::vec2 anchorSpan = (anchorMax_ - anchorMin_) * parent.Size();
    glm::vec2 size = anchorSpan + sizeDelta_;
    glm::vec2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    glm::vec2 anchorMinPos = parent.Min() + anchorMin_ * parent.Size();
    glm::vec2 anchorMaxPos = parent.Min() + anchorMax_ * parent.Size();
    // The pivot's share of the anchor span: anchors 0 and 1 in a parent from -100 to 100 with
    // pivot 0.25 give -50.
    return anchorMinPos + (anchorMaxPos - anchorMinPos) * pivot_;
}

glm::vec3 RectTransform::LocalPosition() const {
    glm::vec2 xy = AnchorReference() + anchoredPosition_;
    return {xy.x, xy.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const glm::vec3& position) {
    // Inverse of LocalPosition; z has no anchored counterpart and is stored directly.
    SetAnchoredPosition(glm::vec2(position) - AnchorReference());
    localPosition_.z = position.z;
}

Rect RectTransform::WorldRect() const {
    Rect local = LocalRect();
    glm::mat4 toWorld = LocalToWorld();
    // Under rotation any corner can be the extreme one, so all four are transformed.
    glm::vec2 corners[4] = {local.Min(), {local.XMax(), local.YMin()}, local.Max(), {local.XMin(), local.YMax()}};
    glm::vec2 min(std::numeric_limits<float>::max());
    glm::vec2 max(std::numeric_limits<float>::lowest());
    for (auto& corner : corners) {
        glm::vec2 world(toWorld * glm::vec4(corner, 0, 1));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Rect::MinMax(min, max);
}

void RectTransform::DescribeFields(FieldVisitor& visitor) {
    Transform::DescribeFields(visitor);
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("anchoredPosition", anchoredPosition_);
    visitor.Field("sizeDelta", sizeDelta_);
}

}  // namespace Engine
