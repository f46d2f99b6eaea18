/*
 * Supplies the routines and geometry that the slide-in and slide-out classes combine. A direction
 * becomes an offset in pixels through OffscreenSwipePos, and AnimateSlide moves a rectangle to or
 * from it while AnimateStay times the view that keeps still. Outros go through StartOutro, which
 * records the starting position that CancelOutro restores.
 */
#include "framework/transition/SlideTransition.h"

#include "framework/page/View.h"

#include "engine/core/Errors.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace MVC::App::Page::Transition {

SlideTransition::SlideTransition(glm::vec2 direction, float slideTime) : SlideTime(slideTime), Direction(direction) {}

SlideTransition::SlideTransition(float slideTime) : SlideTransition(glm::vec2(1, 0), slideTime) {}

void SlideTransition::CancelOutro(Core::View& view) {
    std::erase_if(runningOutros, [&view](const RunningOutro& outro) {
        // Entries of other views stay while their routine runs; ended ones are dropped in passing.
        if (outro.view != &view) return !outro.routine.IsRunning();
        if (outro.routine.IsRunning()) {
            view.StopRoutine(outro.routine);
            RectOf(view).SetAnchoredPosition(outro.startPosition);
        }
        return true;
    });
}

Engine::Routine SlideTransition::AnimateSlide(Engine::Ref<Engine::RectTransform> rectTransform, glm::vec2 initialPos,
                                              glm::vec2 finalPos, Callback callback) {
    const auto keepAlive = shared_from_this();
    float elapsed = 0;
    // A slide time of zero or less skips the loop and its division, so the rectangle goes straight
    // to its final place.
    while (elapsed < SlideTime) {
        // Going from x = 1920 to 0 in 0.5 s, the rectangle is at 960 when 0.25 s have passed.
        rectTransform->SetAnchoredPosition(glm::mix(initialPos, finalPos, std::clamp(elapsed / SlideTime, 0.0f, 1.0f)));
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::Wait::EndOfFrame{};
    }
    // The last step in the loop falls short of the end, so the exact final position is set before
    // the callback sees the view.
    rectTransform->SetAnchoredPosition(finalPos);
    if (callback) callback();
}

Engine::Routine SlideTransition::AnimateStay(Callback callback) {
    const auto keepAlive = shared_from_this();
    co_yield Engine::Wait::Seconds{SlideTime};
    if (callback) callback();
}

glm::vec2 SlideTransition::OffscreenSwipePos() const {
    const glm::vec2 v = GetVectorOutsideNormalRect(Direction);
    return {static_cast<float>(Engine::Screen::Width()) * v.x, static_cast<float>(Engine::Screen::Height()) * v.y};
}

glm::vec2 SlideTransition::GetVectorOutsideNormalRect(glm::vec2 vector) {
    if (vector == glm::vec2(0, 0)) {
        throw Engine::DivideByZeroError("SlideTransition: the direction (0, 0) points nowhere off the screen");
    }
    const glm::vec2 n = glm::normalize(vector);
    // A direction without a positive component (left, down) has no positive larger component;
    // its larger magnitude then puts it just as far off the screen on its own side.
    float larger = std::max(n.x, n.y);
    if (larger <= 0) larger = std::max(std::abs(n.x), std::abs(n.y));
    // For (0.6, 0.8) the larger component is 0.8, giving (0.75, 1), or (1440, 1080) on a 1920 by
    // 1080 screen. For (-1, 0) it is 0, so the magnitude 1 is used and the result stays (-1, 0).
    return vector / larger;
}

void SlideTransition::StartOutro(Core::View& view, Engine::Routine routine) {
    // Read before the routine starts, because its first step runs at once and may already move the
    // rectangle.
    const glm::vec2 startPosition = RectOf(view).AnchoredPosition();
    auto handle = view.StartRoutine(std::move(routine));
    std::erase_if(runningOutros, [](const RunningOutro& outro) { return !outro.routine.IsRunning(); });
    // A slide of no length has ended by now and leaves nothing to cancel.
    if (handle.IsRunning()) runningOutros.push_back({&view, handle, startPosition});
}

Engine::RectTransform& SlideTransition::RectOf(Core::View& view) {
    Engine::RectTransform* rect = view.GetRectTransform();
    if (!rect) {
        throw Engine::NullReferenceError("SlideTransition: the view '" + view.GetGameObject().Path() +
                                         "' is not a UI object and cannot slide");
    }
    return *rect;
}

}  // namespace MVC::App::Page::Transition
