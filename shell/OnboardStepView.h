#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"

namespace Engine::UI {
class Button;
}

// The view of a tutorial page: its two buttons. The picture and the text are the view's own.
class OnboardStepView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Button> BackButton;
    Engine::Ref<Engine::UI::Button> NextButton;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
