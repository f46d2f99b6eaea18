/*
 * Builds the stock transitions as shared objects, since their routines call shared_from_this and
 * need a shared owner.
 */
#include "framework/transition/DefaultTransitions.h"

namespace MVC::App::Page::Transition {

std::shared_ptr<FadeTransition> DefaultTransitions::Fade() {
    return std::make_shared<FadeTransition>(DefaultTransitionTime, DefaultTransitionTime);
}

// The view starts one screen width along positive x and moves back to its own place.
std::shared_ptr<SlideInTransition> DefaultTransitions::SlideIn() {
    return std::make_shared<SlideInTransition>(glm::vec2(1, 0), DefaultTransitionTime);
}

std::shared_ptr<SlideOutTransition> DefaultTransitions::SlideOut() {
    return std::make_shared<SlideOutTransition>(glm::vec2(1, 0), DefaultTransitionTime);
}

std::shared_ptr<InstantTransition> DefaultTransitions::Instant() { return std::make_shared<InstantTransition>(); }

}  // namespace MVC::App::Page::Transition
