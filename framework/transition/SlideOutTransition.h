#pragma once

#include "framework/transition/SlideTransition.h"

namespace MVC::App::Page::Transition {

// The leaving view is put on top and slides away one screen, uncovering the arriving view, which
// was put at the back and stays still.
class SlideOutTransition : public SlideTransition {
public:
    explicit SlideOutTransition(glm::vec2 direction, float slideTime = DefaultSlideTime);
    explicit SlideOutTransition(float slideTime = DefaultSlideTime);

    void Intro(Core::View& view, Callback callback = nullptr) override;
    void Outro(Core::View& view, Callback callback = nullptr) override;
};

}  // namespace MVC::App::Page::Transition
