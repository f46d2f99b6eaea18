#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Engine::UI {

// A viewport onto content that may be larger than it: a finger dragged inside it moves the content
// along the enabled axes, held so that the content always covers the viewport (content smaller than
// the viewport rests against its top and left edges). There is no fling: the content stops when the
// finger lifts. Put a RectMask on the same object so that what lies outside is neither drawn nor
// touched, and a see-through raycast target so that a drag may start between the rows.
class ScrollView : public Component {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    // Event system only: a finger that went down inside the view at `pressPoint` (screen pixels)
    // has moved far enough to drag; from now on the content follows the finger from there.
    void BeginDrag(glm::vec2 pressPoint);
    void Drag(glm::vec2 screenPoint);
    void EndDrag();
    bool IsDragging() const { return drag_.has_value(); }

    // Moves the content back within the bounds above; its late update does it every frame, so
    // content that shrank (a list filtered down while scrolled) comes back into view.
    void KeepContentInView();

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct DragStart {
        glm::vec2 pointer;   // in the content's parent space
        glm::vec2 position;  // the content's anchored position then
    };

    // A screen point in the space the content's anchored position is measured in.
    glm::vec2 ContentParentPoint(glm::vec2 screenPoint) const;

    Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    std::optional<DragStart> drag_;
};

}  // namespace Engine::UI
