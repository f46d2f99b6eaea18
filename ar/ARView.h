#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// The AR page's view: for now the line and the size chosen, and the way back to the catalogue;
// the camera picture and the placement controls join it later.
class ARView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Button> MenuButton;
    // May be absent.
    Engine::Ref<Engine::UI::Text> ModelNameText;
    Engine::Ref<Engine::UI::Text> SizeText;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
