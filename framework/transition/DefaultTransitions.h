#pragma once

#include "framework/transition/FadeTransition.h"
#include "framework/transition/InstantTransition.h"
#include "framework/transition/SlideInTransition.h"
#include "framework/transition/SlideOutTransition.h"

#include <memory>

namespace MVC::App::Page::Transition {

// The standard transitions; each call makes a new object.
class DefaultTransitions {
public:
    DefaultTransitions() = delete;

    // 0.5 s in and 0.5 s out.
    static std::shared_ptr<FadeTransition> Fade();
    // 0.5 s towards (1, 0).
    static std::shared_ptr<SlideInTransition> SlideIn();
    static std::shared_ptr<SlideOutTransition> SlideOut();
    static std::shared_ptr<InstantTransition> Instant();

private:
    static constexpr float DefaultTransitionTime = 0.5f;
};

}  // namespace MVC::App::Page::Transition
