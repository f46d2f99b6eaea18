#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/LayoutRevision.h"

#include <array>

namespace Engine::UI {

// Sizes its own rectangle to what the layout container on the same object needs, per axis: a
// list grows with its rows.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { LayoutRevision::Assign(horizontalFit_, mode); }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { LayoutRevision::Assign(verticalFit_, mode); }

    // Sets the size delta of the fitted axes so that the rectangle has the preferred size.
    void Fit() const;

    void DescribeFields(FieldVisitor& visitor) override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::ContentSizeFitter::FitMode> {
    static constexpr std::array<EnumName, 2> values{{{"Unconstrained", 0}, {"PreferredSize", 1}}};
};
