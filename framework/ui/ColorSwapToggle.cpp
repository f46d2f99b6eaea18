/*
 * Recolours a graphic to match a toggle's state. Awake subscribes ChangeTextColor to the toggle's
 * value changes, and OnDestroy resets that subscription so the toggle stops calling into this
 * component.
 */
#include "framework/ui/ColorSwapToggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

Engine::UI::Toggle* ColorSwapToggle::Toggle() {
    // The toggle found is stored in the authored field, so the lookup is repeated only while that
    // reference is empty.
    if (!toggle) toggle = GetComponent<Engine::UI::Toggle>();
    return toggle.Get();
}

void ColorSwapToggle::ChangeTextColor(bool isOn) {
    if (swapColorGraphic) swapColorGraphic->SetColor(isOn ? selectedColor : deselectedColor);
}

void ColorSwapToggle::Awake() {
    Engine::UI::Toggle* followed = Toggle();
    if (!followed) {
        Engine::Log::Warning("ColorSwapToggle on '" + GetGameObject().Path() + "' has no toggle to follow");
        return;
    }
    toggleChanged = followed->OnValueChanged.Subscribe(this, &ColorSwapToggle::ChangeTextColor);
}

void ColorSwapToggle::OnDestroy() { toggleChanged.Reset(); }

void ColorSwapToggle::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("toggle", toggle);
    visitor.Field("swapColorGraphic", swapColorGraphic);
    visitor.Field("selectedColor", selectedColor);
    visitor.Field("deselectedColor", deselectedColor);
}
