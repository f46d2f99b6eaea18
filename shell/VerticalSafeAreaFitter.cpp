/*
 * Fits an element to the safe edge at the top or bottom of the screen. OnEnable works out from the
 * anchors which edge is meant, and CreateSafeGap moves the vertical anchors and offset there.
 */
#include "shell/VerticalSafeAreaFitter.h"

#include "shell/SafeAreaTerms.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"

#include <algorithm>

void VerticalSafeAreaFitter::OnEnable() {
    if (SafeAreaTerms::Of(*this).WholeScreenIsSafe()) return;
    rectTransform = GetRectTransform();
    if (!rectTransform) return;
    const float lower = rectTransform->AnchorMin().y;
    const float upper = rectTransform->AnchorMax().y;
    const bool anchoredTop = !matchAnchors || (upper > 0.5f && lower > 0.5f);
    const bool anchoredBottom = upper < 0.5f && lower < 0.5f;
    // With matchAnchors, anchors at 1 and 1 mean the top and 0 and 0 the bottom. A stretched
    // element (0 and 1) or a centred one (0.5 and 0.5) sets neither flag and is left alone.
    if (anchoredTop != anchoredBottom) CreateSafeGap(anchoredTop);
}

void VerticalSafeAreaFitter::CreateSafeGap(bool isAnchoredTop) {
    if (!rectTransform) rectTransform = GetRectTransform();
    const SafeAreaTerms terms = SafeAreaTerms::Of(*this);
    if (!rectTransform || !terms.CanFit(*this)) return;
    glm::vec2 upper = rectTransform->AnchorMax();
    glm::vec2 lower = rectTransform->AnchorMin();
    // The gap as a share of the canvas height: 30 on a canvas 1500 high is 0.02. Only the far
    // anchor uses it, when matchAnchors is off.
    const float gap = SafeAreaGap / terms.canvasHeight;
    float anchoredY = 0;
    if (isAnchoredTop) {
        upper.y = (terms.safe.y + std::min(terms.safe.height, terms.screenHeight)) / terms.canvasHeight;
        lower.y = matchAnchors ? upper.y : lower.y - gap;
        anchoredY = -SafeAreaGap;
    } else {
        // The safe area reaches the bottom of the screen. Nothing has been written yet, so the
        // authored anchors and offset stay whole.
        if (terms.safe.y <= 0) return;
        lower.y = terms.safe.y / terms.canvasHeight;
        upper.y = matchAnchors ? lower.y : upper.y + gap;
        anchoredY = SafeAreaGap;
    }
    rectTransform->SetAnchorMax(upper);
    rectTransform->SetAnchorMin(lower);
    rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, anchoredY});
}

void VerticalSafeAreaFitter::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("SafeAreaGap", SafeAreaGap);
    visitor.Field("matchAnchors", matchAnchors);
}
