#pragma once

#include "engine/core/LayoutRevision.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <glm/vec2.hpp>

namespace Engine {

// The layout node of a UI object: a rectangle placed in its parent's rectangle by anchors (fractions
// of the parent), a pivot (fraction of itself), an anchored position and a size delta. Changing
// any of them advances the LayoutRevision.
class RectTransform : public Transform {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& v) { LayoutRevision::Assign(anchorMin_, v); }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& v) { LayoutRevision::Assign(anchorMax_, v); }
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& v) { LayoutRevision::Assign(pivot_, v); }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& v) { LayoutRevision::Assign(anchoredPosition_, v); }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& v) { LayoutRevision::Assign(sizeDelta_, v); }

    // Corners relative to the anchors: lower-left and upper-right.
    glm::vec2 OffsetMin() const;
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 OffsetMax() const;
    void SetOffsetMax(const glm::vec2& offset);

    // This rectangle in its own local space (the pivot at the origin).
    Rect LocalRect() const;
    // The parent's rectangle in the parent's local space; empty when the parent is no rect transform.
    Rect ParentRect() const;
    // Bounds of the four corners in world space (screen pixels under a screen-space canvas).
    Rect WorldRect() const;

    // Local position follows the anchored position; setting it moves the anchored position.
    glm::vec3 LocalPosition() const override;
    void SetLocalPosition(const glm::vec3& position) override;

    void DescribeFields(FieldVisitor& visitor) override;

private:
    glm::vec2 AnchorReference() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0, 0};
    glm::vec2 sizeDelta_{100, 100};
};

}  // namespace Engine
