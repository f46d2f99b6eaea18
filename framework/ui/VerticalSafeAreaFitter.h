#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>

// Keeps a UI element that hangs from the top or stands on the bottom of the screen clear of the
// safe area's edge there, each time the component is enabled. The element's parent is taken to
// span the canvas, as a page view's children do.
class VerticalSafeAreaFitter : public Engine::Component {
public:
    // Distance between the element and the safe edge, in canvas units.
    float SafeAreaGap = 0;

    // Applies the fit once at the top edge or at the bottom edge. Without matchAnchors the far
    // anchor moves by the gap from where it was before the fitter first moved it, so fitting
    // again gives the same anchors.
    void CreateSafeGap(bool isAnchoredTop);

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    // The y of the lower and the upper anchor.
    struct VerticalAnchors {
        float lower = 0;
        float upper = 0;
        bool operator==(const VerticalAnchors&) const = default;
    };

    // The anchors a fit starts from: those the element had before this fitter first moved them,
    // or, once something else has moved them since, those it has now.
    VerticalAnchors UnfittedAnchors();

    // Top or bottom is read from the anchors, and both vertical anchors go onto the safe edge.
    bool matchAnchors = true;
    Engine::Ref<Engine::RectTransform> rectTransform;
    std::optional<VerticalAnchors> unfitted;
    std::optional<VerticalAnchors> fitted;
};
