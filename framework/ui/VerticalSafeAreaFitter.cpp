/*
 * Places an element's vertical anchors on the top or bottom safe edge. OnEnable works out from the
 * anchors which edge applies and passes it to CreateSafeGap. Both start from UnfittedAnchors, so
 * an earlier fit affects neither the choice of edge nor the far anchor.
 */
#include "framework/ui/VerticalSafeAreaFitter.h"

#include "framework/ui/SafeAreaTerms.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"

#include <algorithm>

void VerticalSafeAreaFitter::OnEnable() {
    if (SafeAreaTerms::Of(*this).WholeScreenIsSafe()) return;
    rectTransform = GetRectTransform();
    if (!rectTransform) return;
    const VerticalAnchors anchors = UnfittedAnchors();
    const bool anchoredTop = !matchAnchors || (anchors.upper > 0.5f && anchors.lower > 0.5f);
    const bool anchoredBottom = anchors.upper < 0.5f && anchors.lower < 0.5f;
    // Equal flags name no single edge: with matchAnchors on, anchors at 0 and 1 make both false
    // and the element is left alone.
    if (anchoredTop != anchoredBottom) CreateSafeGap(anchoredTop);
}

void VerticalSafeAreaFitter::CreateSafeGap(bool isAnchoredTop) {
    if (!rectTransform) rectTransform = GetRectTransform();
    const SafeAreaTerms terms = SafeAreaTerms::Of(*this);
    if (!rectTransform || !terms.CanFit(*this)) return;
    const VerticalAnchors from = UnfittedAnchors();
    glm::vec2 upper = rectTransform->AnchorMax();
    glm::vec2 lower = rectTransform->AnchorMin();
    // Anchors are fractions of the height, so a gap of 24 on a canvas 2400 high becomes 0.01.
    const float gap = SafeAreaGap / terms.canvasHeight;
    float anchoredY = 0;
    if (isAnchoredTop) {
        upper.y = (terms.safe.y + std::min(terms.safe.height, terms.screenHeight)) / terms.canvasHeight;
        lower.y = matchAnchors ? upper.y : from.lower - gap;
        anchoredY = -SafeAreaGap;
    } else {
        // A safe area that starts at 0 leaves nothing to clear at the bottom.
        if (terms.safe.y <= 0) return;
        lower.y = terms.safe.y / terms.canvasHeight;
        upper.y = matchAnchors ? lower.y : from.upper + gap;
        anchoredY = SafeAreaGap;
    }
    rectTransform->SetAnchorMax(upper);
    rectTransform->SetAnchorMin(lower);
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, anchoredY});
    fitted = VerticalAnchors{lower.y, upper.y};
}

VerticalSafeAreaFitter::VerticalAnchors VerticalSafeAreaFitter::UnfittedAnchors() {
    const VerticalAnchors now{rectTransform->AnchorMin().y, rectTransform->AnchorMax().y};
    // Anchors equal to the last fit's are this fitter's own result, so the remembered start is
    // kept. Different ones, or a first call, make the present anchors the new start.
    if (!unfitted || now != fitted) unfitted = now;
    return *unfitted;
}

void VerticalSafeAreaFitter::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("SafeAreaGap", SafeAreaGap);
    visitor.Field("matchAnchors", matchAnchors);
}
