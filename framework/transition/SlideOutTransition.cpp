/*
 * Outro moves the leaving view from its current position to one off the screen, while Intro only
 * waits as long before its callback. Both reorder the siblings first, so the leaving view covers
 * the arriving one whichever call comes first.
 */
#include "framework/transition/SlideOutTransition.h"

#include "framework/page/View.h"

#include "engine/core/RectTransform.h"

namespace MVC::App::Page::Transition {

SlideOutTransition::SlideOutTransition(glm::vec2 direction, float slideTime) : SlideTransition(direction, slideTime) {}

SlideOutTransition::SlideOutTransition(float slideTime) : SlideTransition(slideTime) {}

void SlideOutTransition::Intro(Core::View& view, Callback callback) {
    view.GetTransform().SetAsFirstSibling();
    view.StartRoutine(AnimateStay(std::move(callback)));
}

void SlideOutTransition::Outro(Core::View& view, Callback callback) {
    auto& rect = RectOf(view);
    // Before anything moves, so that a direction of (0, 0) leaves the view untouched.
    const glm::vec2 offscreen = OffscreenSwipePos();
    view.GetTransform().SetAsLastSibling();
    // The current position is the start of the slide, and StartOutro records it as well for
    // CancelOutro.
    StartOutro(view, AnimateSlide(&rect, rect.AnchoredPosition(), offscreen, std::move(callback)));
}

}  // namespace MVC::App::Page::Transition
