/*
 * Holds the counted page's widget references, public so that the controller can reach them
 * directly.
 */
#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Examples::Pages {

class CountedPageView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Image> Background;
    // This and both buttons are dereferenced in the controller's OnStart, so they must be set by
    // then.
    Engine::Ref<Engine::UI::Text> CountText;
    Engine::Ref<Engine::UI::Button> NextButton;
    Engine::Ref<Engine::UI::Button> BackButton;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Examples::Pages
