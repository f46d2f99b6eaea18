#pragma once

#include "framework/transition/SlideTransition.h"

namespace MVC::App::Page::Transition {

// The arriving view slides in from one screen away over the leaving one, which stays still.
class SlideInTransition : public SlideTransition {
public:
    explicit SlideInTransition(glm::vec2 direction, float slideTime = DefaultSlideTime);
    explicit SlideInTransition(float slideTime = DefaultSlideTime);

    void Intro(Core::View& view, Callback callback = nullptr) override;
    void Outro(Core::View& view, Callback callback = nullptr) override;
};

}  // namespace MVC::App::Page::Transition
