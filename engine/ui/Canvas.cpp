/*
 * Keeps a root canvas's rectangle equal to the screen. Refresh reads the screen size, derives the
 * scale factor and writes both into the rect transform, so that size delta times local scale gives
 * screen pixels again. It also runs when the component is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/LayoutRevision.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Platform.h"
#include "engine/device/ScreenDevice.h"

#include <algorithm>
#include <string>

namespace Engine::UI {

void Canvas::SetReferenceShortSide(float pixels) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with zero
    // and negatives.
    if (!(pixels > 0)) {
        throw ArgumentError("Canvas::SetReferenceShortSide(" + std::to_string(pixels) + ") on '" +
                            GetGameObject().Path() + "': the reference must be positive");
    }
    LayoutRevision::Assign(referenceShortSide_, pixels);
}

float Canvas::ScaleFactorFor(int width, int height, float referenceShortSide) {
    int shortSide = std::min(width, height);
    // Refresh divides by this result, so a screen without size or an unusable reference gives 1
    // rather than 0 or NaN.
    if (shortSide <= 0 || !(referenceShortSide > 0)) return 1;
    return static_cast<float>(shortSide) / referenceShortSide;
}

void Canvas::Refresh() {
    ScreenDevice* screen = Platform::Find<ScreenDevice>();
    GameObject& object = GetGameObject();
    RectTransform* rect = object.GetRectTransform();
    // On this early return the scale factor and pixel rectangle keep their last values.
    if (!screen || !rect || object.Parent()) return;

    int width = screen->Width();
    int height = screen->Height();
    scaleFactor_ = ScaleFactorFor(width, height, referenceShortSide_);
    pixelRect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};

    // Pivot and anchors at the origin make the local origin the screen's bottom-left corner.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({0, 0});
    // A 1440 x 3200 screen with reference 1080 has scale 1.333 and so measures 1080 x 2400 units.
    rect->SetSizeDelta(glm::vec2(static_cast<float>(width), static_cast<float>(height)) / scaleFactor_);
    rect->SetLocalRotation(glm::quat(1, 0, 0, 0));
    rect->SetLocalScale({scaleFactor_, scaleFactor_, 1});
}

void Canvas::OnEnable() { Refresh(); }

void Canvas::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("referenceShortSide", referenceShortSide_);
}

}  // namespace Engine::UI
