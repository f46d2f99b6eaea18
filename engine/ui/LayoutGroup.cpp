/*
 * Measures and places a container's children in one row or column. PreferredSize adds them up
 * along the main axis and takes the largest across it; Arrange shares out the container's actual
 * size and writes the children's rect transforms. Both take their children from LayoutChildren, so
 * they agree on who takes part. Axis 0 is x and 1 is y throughout, and positions are reckoned from
 * the top-left corner downward until the last step turns y up.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"

#include <algorithm>

namespace Engine::UI {

void Padding::DescribeFields(FieldVisitor& visitor) {
    visitor.Field("left", left);
    visitor.Field("right", right);
    visitor.Field("top", top);
    visitor.Field("bottom", bottom);
}

namespace {

// Padding along an axis: (before, after) where "before" is left or top.
glm::vec2 PaddingAlong(const Padding& padding, int axis) {
    return axis == 0 ? glm::vec2(padding.left, padding.right) : glm::vec2(padding.top, padding.bottom);
}

// Alignment along an axis, measured from the left or the top.
float AlignmentAlong(TextAlignment alignment, int axis) {
    glm::vec2 fraction = AlignmentFraction(alignment);
    // The y fraction counts from the bottom, so it is flipped: 1, the top, becomes 0, no shift.
    return axis == 0 ? fraction.x : 1.0f - fraction.y;
}

// One enabled element that asks for it is enough; disabled ones have no say.
bool IgnoresLayout(const GameObject& child) {
    for (auto* element : child.GetComponents<LayoutElement>()) {
        if (element->Enabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace

// Keeps sibling order, which is the order of placement. A child left out here takes up no spacing
// either.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (auto& child : GetGameObject().Children()) {
        RectTransform* rect = child->GetRectTransform();
        if (rect && child->ActiveSelf() && !child->IsMarkedForDestroy() && !IgnoresLayout(*child))
            children.push_back(rect);
    }
    return children;
}

glm::vec2 LayoutGroup::PreferredSize() const {
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    auto children = LayoutChildren();
    glm::vec2 size(0);
    for (RectTransform* child : children) {
        // The flags mark the axes whose size this group leaves to the child.
        glm::vec2 preferred = LayoutSystem::PreferredSize(*child, !childControl_[0], !childControl_[1]);
        size[main] += preferred[main];
        size[cross] = std::max(size[cross], preferred[cross]);
    }
    // Two children of 100 and 60 with spacing 10 need 170 before padding. The check keeps the
    // unsigned count from wrapping below zero; an empty container needs just its padding.
    if (!children.empty()) size[main] += spacing_ * static_cast<float>(children.size() - 1);
    for (int axis = 0; axis < 2; ++axis) {
        glm::vec2 pad = PaddingAlong(padding_, axis);
        size[axis] += pad.x + pad.y;
    }
    return size;
}

void LayoutGroup::Arrange() const {
    RectTransform* own = GetRectTransform();
    if (!own) return;
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    // The container's own size must be settled before this runs, as every share below derives from
    // it.
    const glm::vec2 ownSize = own->LocalRect().Size();
    auto children = LayoutChildren();
    if (children.empty()) return;

    struct Item {
        RectTransform* rect;
        glm::vec2 preferred;
        glm::vec2 flexible;
        glm::vec2 current;
    };
    // Gathered in a pass of its own, because no slot can be worked out before both totals are
    // known.
    std::vector<Item> items;
    float mainTotal = spacing_ * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (RectTransform* child : children) {
        Item item{child, LayoutSystem::PreferredSize(*child, !childControl_[0], !childControl_[1]),
                  LayoutSystem::FlexibleSize(*child), child->LocalRect().Size()};
        for (int axis = 0; axis < 2; ++axis) {
            // Raises a weight of 0 to 1 so that the child takes a share; larger weights stay as
            // they are.
            if (childForceExpand_[axis]) item.flexible[axis] = std::max(item.flexible[axis], 1.0f);
        }
        mainTotal += item.preferred[main];
        flexibleTotal += item.flexible[main];
        items.push_back(item);
    }

    glm::vec2 inner;
    for (int axis = 0; axis < 2; ++axis) {
        glm::vec2 pad = PaddingAlong(padding_, axis);
        inner[axis] = ownSize[axis] - pad.x - pad.y;
    }
    // Never negative: when the children need more than there is, they keep their preferred sizes
    // and run past the far edge.
    float free = std::max(inner[main] - mainTotal, 0.0f);
    // Free space goes to the flexible children; with none, the whole row moves by the alignment.
    bool flexibleTakesFree = free > 0 && flexibleTotal > 0;
    float cursor =
        PaddingAlong(padding_, main).x + (flexibleTakesFree ? 0 : free * AlignmentAlong(childAlignment_, main));
    const float crossStart = PaddingAlong(padding_, cross).x;

    for (const Item& item : items) {
        // With 400 inside, two children of 100, spacing 20 and weights 1 and 2, 180 is free and
        // the slots are 160 and 220.
        float slot = item.preferred[main] + (flexibleTakesFree ? free * item.flexible[main] / flexibleTotal : 0);
        glm::vec2 size;
        size[main] = childControl_[main] ? slot : item.current[main];
        // Across the main axis nothing is shared, so any positive weight fills the whole inner
        // size.
        size[cross] = childControl_[cross] ? (item.flexible[cross] > 0 ? inner[cross] : item.preferred[cross])
                                           : item.current[cross];
        // Offsets from the container's top-left corner, x to the right and y downward.
        glm::vec2 offset;
        // A child that keeps its own size is aligned within its slot: 100 centred in 160 moves by
        // 30.
        offset[main] = cursor + (slot - size[main]) * AlignmentAlong(childAlignment_, main);
        offset[cross] = crossStart + (inner[cross] - size[cross]) * AlignmentAlong(childAlignment_, cross);
        // Advances by the slot, not the child's size, so an uncontrolled child does not shift
        // those after it.
        cursor += slot + spacing_;

        RectTransform& rect = *item.rect;
        glm::vec2 pivot = rect.Pivot();
        // With both anchors on one point, the size delta is the size itself.
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetSizeDelta(size);
        // The position is that of the pivot, with y up: offset (10, 20), size (100, 40) and a
        // centred pivot give (60, -40).
        rect.SetAnchoredPosition({offset.x + pivot.x * size.x, -offset.y - (1 - pivot.y) * size.y});
    }
}

void LayoutGroup::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("padding", padding_);
    visitor.Field("spacing", spacing_);
    visitor.Field("childAlignment", childAlignment_);
    // The paired flags are indexed by axis, so [0] must stay the width and [1] the height.
    visitor.Field("childControlWidth", childControl_[0]);
    visitor.Field("childControlHeight", childControl_[1]);
    visitor.Field("childForceExpandWidth", childForceExpand_[0]);
    visitor.Field("childForceExpandHeight", childForceExpand_[1]);
}

}  // namespace Engine::UI
