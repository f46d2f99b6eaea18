#pragma once

#include "engine/core/Component.h"
#include "engine/core/LayoutRevision.h"

namespace Engine::UI {

// What a child tells the layout container above it. A negative size means "no preference".
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { LayoutRevision::Assign(ignoreLayout_, ignore); }
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { LayoutRevision::Assign(preferredWidth_, width); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { LayoutRevision::Assign(preferredHeight_, height); }
    // Share of the space left over after preferred sizes (0: none).
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float weight) { LayoutRevision::Assign(flexibleWidth_, weight); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float weight) { LayoutRevision::Assign(flexibleHeight_, weight); }

    void DescribeFields(FieldVisitor& visitor) override;

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = 0;
    float flexibleHeight_ = 0;
};

}  // namespace Engine::UI
