#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// One size of the where-to-buy page's size chooser, as authored in "SizeOption". The two images
// are the toggle's look; nothing reads or changes them.
class SizeOptionView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Toggle> SizeOptionToggle;
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Ref<Engine::UI::Image> CheckmarkImage;
    Engine::Ref<Engine::UI::Text> SizeLabelText;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
