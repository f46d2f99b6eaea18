/*
 * Moves an element's anchors onto the edges of the safe area. OnEnable stops early when the whole
 * screen is safe and otherwise calls CreateSafeGap. That method measures once, decides which edges
 * to adjust, works on local copies of the anchors and position, and writes them back together at
 * the end.
 */
#include "framework/ui/SafeAreaFitter.h"

#include "framework/ui/SafeAreaTerms.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"

#include <algorithm>

void SafeAreaFitter::OnEnable() {
    if (SafeAreaTerms::Of(*this).WholeScreenIsSafe()) return;
    rectTransform = GetRectTransform();
    CreateSafeGap();
}

void SafeAreaFitter::CreateSafeGap() {
    if (!rectTransform) rectTransform = GetRectTransform();
    const SafeAreaTerms terms = SafeAreaTerms::Of(*this);
    if (!rectTransform || !terms.CanFit(*this)) return;
    const Engine::Rect& safe = terms.safe;
    // An edge counts only if it is switched on and the safe area stops short of the screen there.
    const bool top = AdjustTop && safe.YMax() < terms.screenHeight;
    const bool bottom = AdjustBottom && safe.y > 0;
    const bool left = AdjustLeft && safe.x > 0;
    const bool right = AdjustRight && safe.XMax() < terms.screenWidth;

    glm::vec2 max = rectTransform->AnchorMax();
    glm::vec2 min = rectTransform->AnchorMin();
    const glm::vec2 anchored = rectTransform->AnchoredPosition();
    // An axis with an adjusted edge starts from 0, because adding the spacing to the old position
    // would push the element further on each enable.
    float posX = left || right ? 0 : anchored.x;
    float posY = top || bottom ? 0 : anchored.y;

    if (top) {
        // With screen and canvas both 2400 high, a safe area from y 100 with height 2200 gives
        // 2300 / 2400, about 0.958.
        max.y = (safe.y + std::min(safe.height, terms.screenHeight)) / terms.canvasHeight;
        // Tests the AdjustBottom switch rather than `bottom`: an element meant to span both edges
        // keeps its lower anchor even when the bottom needs no adjusting.
        if (matchAnchorsVertically && !AdjustBottom) min.y = max.y;
        posY -= TopSpacing;
    }
    if (bottom) {
        min.y = safe.y / terms.canvasHeight;
        if (matchAnchorsVertically && !AdjustTop) max.y = min.y;
        posY += BottomSpacing;
    }
    if (left) {
        min.x = safe.x / terms.canvasWidth;
        if (matchAnchorsHorizontally && !AdjustRight) max.x = min.x;
        posX += LeftSpacing;
    }
    if (right) {
        max.x = (safe.x + std::min(safe.width, terms.screenWidth)) / terms.canvasWidth;
        if (matchAnchorsHorizontally && !AdjustLeft) min.x = max.x;
        posX -= RightSpacing;
    }

    rectTransform->SetAnchorMax(max);
    rectTransform->SetAnchorMin(min);
    rectTransform->SetAnchoredPosition({posX, posY});
}

void SafeAreaFitter::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("AdjustTop", AdjustTop);
    visitor.Field("TopSpacing", TopSpacing);
    visitor.Field("AdjustBottom", AdjustBottom);
    visitor.Field("BottomSpacing", BottomSpacing);
    visitor.Field("AdjustLeft", AdjustLeft);
    visitor.Field("LeftSpacing", LeftSpacing);
    visitor.Field("AdjustRight", AdjustRight);
    visitor.Field("RightSpacing", RightSpacing);
    visitor.Field("matchAnchorsVertically", matchAnchorsVertically);
    visitor.Field("matchAnchorsHorizontally", matchAnchorsHorizontally);
}
