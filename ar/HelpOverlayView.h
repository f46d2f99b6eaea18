#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
}

// The AR view's help overlay; the AR page shows it and closes it on either button.
class HelpOverlayView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> CloseButton;
    Engine::Ref<Engine::UI::Button> DoneButton;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
