#include "framework/ui/SafeAreaFrame.h"

#include "engine/core/RectTransform.h"

void SafeAreaFrame::OnEnable() { Fit(); }

void SafeAreaFrame::LateUpdate() {
    if (fitted != SafeAreaTerms::Of(*this)) Fit();
}

void SafeAreaFrame::Fit() {
    // Remembered before the check, so that a frame under no canvas warns once, not in every frame.
    fitted = SafeAreaTerms::Of(*this);
    Engine::RectTransform* rect = GetRectTransform();
    if (!rect || !fitted->CanFit(*this)) return;
    // Against the screen, which a root canvas spans: the canvas takes a new size only when it is
    // laid out, after this frame's LateUpdate.
    const glm::vec2 screen(fitted->screenWidth, fitted->screenHeight);
    rect->SetAnchorMin(fitted->safe.Min() / screen);
    rect->SetAnchorMax(fitted->safe.Max() / screen);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
}
