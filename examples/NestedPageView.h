/*
 * Declares a page view that holds references to its images, texts and buttons and reports them
 * through DescribeFields. It has no behaviour of its own.
 */
#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Examples::Pages {

class NestedPageView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Image> BorderImage;
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::UI::Text> CountText;
    // Next, Nest and Back each come as a trio of image, button and text; a further button needs
    // its references here and matching lines in DescribeFields.
    Engine::Ref<Engine::UI::Image> NextButtonImage;
    Engine::Ref<Engine::UI::Button> NextButton;
    Engine::Ref<Engine::UI::Text> NextButtonText;
    Engine::Ref<Engine::UI::Image> NestButtonImage;
    Engine::Ref<Engine::UI::Button> NestButton;
    Engine::Ref<Engine::UI::Text> NestButtonText;
    Engine::Ref<Engine::UI::Image> BackButtonImage;
    Engine::Ref<Engine::UI::Button> BackButton;
    Engine::Ref<Engine::UI::Text> BackButtonText;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Examples::Pages
