#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutRevision.h"
#include "engine/ui/TextAlignment.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

// Space kept free inside a layout container's rectangle, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
    void DescribeFields(FieldVisitor& visitor);
};

// Places the active children of its object in a row (horizontal) or a column (vertical, first
// child at the top), in sibling order, with `spacing` between them and `padding` around them.
// Children it does not size keep their own size; with child size control a child gets its
// preferred size along that axis (LayoutElement or a nested container; 0 otherwise), plus a share
// of the free space when it is flexible or the container force-expands. Whatever the children
// leave free is distributed by `childAlignment`. The layout pass applies it.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Axis MainAxis() const { return axis_; }

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { LayoutRevision::Assign(padding_, padding); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { LayoutRevision::Assign(spacing_, spacing); }
    TextAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAlignment alignment) { LayoutRevision::Assign(childAlignment_, alignment); }
    bool ChildControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool control) { LayoutRevision::Assign(childControl_[0], control); }
    bool ChildControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool control) { LayoutRevision::Assign(childControl_[1], control); }
    bool ChildForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { LayoutRevision::Assign(childForceExpand_[0], expand); }
    bool ChildForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { LayoutRevision::Assign(childForceExpand_[1], expand); }

    // The children this container arranges: active, not being destroyed, not ignoring layout, in
    // sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size the container needs for its children, padding included.
    glm::vec2 PreferredSize() const;
    // Positions (and, where it controls them, sizes) the children inside the current rectangle.
    void Arrange() const;

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    explicit LayoutGroup(Axis axis) : axis_(axis) {}

private:
    Axis axis_;
    Padding padding_;
    float spacing_ = 0;
    TextAlignment childAlignment_ = TextAlignment::UpperLeft;
    bool childControl_[2] = {false, false};
    bool childForceExpand_[2] = {true, true};
};

}  // namespace Engine::UI
