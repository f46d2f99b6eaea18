#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace Engine::UI {
class Graphic;
class Toggle;
}  // namespace Engine::UI

// Gives a graphic one colour while a toggle is on and another while it is off, from the toggle's
// first change on: until then the graphic keeps its authored colour.
class ColorSwapToggle : public Engine::Component {
public:
    // The toggle followed: the authored one, else the toggle on this object, found on first use.
    Engine::UI::Toggle* Toggle();

    void ChangeTextColor(bool isOn);

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Graphic> swapColorGraphic;
    Engine::Color selectedColor = Engine::Color::White();
    Engine::Color deselectedColor = Engine::Color::White();
    // To the toggle followed when the component woke, which content or code may change later.
    Engine::Subscription toggleChanged;
};
