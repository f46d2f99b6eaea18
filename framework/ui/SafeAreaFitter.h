#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Keeps a UI element inside the screen's safe area by moving its anchors onto the safe edges it
// is told to adjust, each time the component is enabled (a view built again after a turn fits
// again). The element's parent is taken to span the canvas, as a page view's children do.
class SafeAreaFitter : public Engine::Component {
public:
    bool AdjustTop = false;
    float TopSpacing = 0;
    bool AdjustBottom = false;
    float BottomSpacing = 0;
    bool AdjustLeft = false;
    float LeftSpacing = 0;
    bool AdjustRight = false;
    float RightSpacing = 0;

    // Applies the fit once. The adjusted edges get absolute values, so fitting again changes nothing.
    void CreateSafeGap();

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    // An adjusted edge whose opposite edge is not adjusted takes both anchors of its axis along.
    bool matchAnchorsVertically = true;
    bool matchAnchorsHorizontally = true;
    Engine::Ref<Engine::RectTransform> rectTransform;
};
