#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <functional>

namespace Examples::Pages {

class ExampleSplashPageView : public MVC::App::Page::PageView {
public:
    static constexpr float AnimationDuration = 3;

    Engine::Ref<Engine::UI::Image> Background;
    Engine::Ref<Engine::UI::Image> Logo;

    // Waits AnimationDuration seconds of game time on the view, then runs `callback` (when given).
    void ShowSplashAnimation(std::function<void()> callback);

    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    static Engine::Routine SplashAnimation(std::function<void()> callback);
};

}  // namespace Examples::Pages
