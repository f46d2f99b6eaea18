#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

// The AR view's manual placement toggle: a button whose outline shows while manual placement is
// in force.
class ManualButton : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Image> outlineImage;
    Engine::Ref<Engine::UI::Button> button;

    // The AR page calls it whenever it applies a placement mode.
    void SetupForManual(bool manual);

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
