#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps a UI element that hangs from the top or stands on the bottom of the screen clear of the
// safe area's edge there, each time the component is enabled. The element's parent is taken to
// span the canvas, as a page view's children do.
class VerticalSafeAreaFitter : public Engine::Component {
public:
    // Distance between the element and the safe edge, in canvas units.
    float SafeAreaGap = 0;

    // Applies the fit once at the top edge or at the bottom edge. Without matchAnchors a fit moves
    // the far anchor by the gap again each time.
    void CreateSafeGap(bool isAnchoredTop);

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    // Top or bottom is read from the anchors, and both vertical anchors go onto the safe edge.
    bool matchAnchors = true;
    Engine::Ref<Engine::RectTransform> rectTransform;
};
