/*
 * Intro moves the arriving view from off the screen to the position it holds at the call, while
 * Outro only waits as long before its callback.
 */
#include "framework/transition/SlideInTransition.h"

#include "framework/page/View.h"

#include "engine/core/RectTransform.h"

namespace MVC::App::Page::Transition {

SlideInTransition::SlideInTransition(glm::vec2 direction, float slideTime) : SlideTransition(direction, slideTime) {}

SlideInTransition::SlideInTransition(float slideTime) : SlideTransition(slideTime) {}

void SlideInTransition::Intro(Core::View& view, Callback callback) {
    auto& rect = RectOf(view);
    // A direction of (0, 0) throws here, before the routine has moved the view.
    const glm::vec2 offscreen = OffscreenSwipePos();
    view.StartRoutine(AnimateSlide(&rect, offscreen, rect.AnchoredPosition(), std::move(callback)));
}

void SlideInTransition::Outro(Core::View& view, Callback callback) {
    StartOutro(view, AnimateStay(std::move(callback)));
}

}  // namespace MVC::App::Page::Transition
