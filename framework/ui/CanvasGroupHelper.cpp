/*
 * Changes a canvas group's alpha over time through routines. The show and hide entry points go
 * through Visibility, which picks the two end values and steps Fade itself, while FadeAlpha hands
 * its own range and event straight to Fade. Fade raises its event after the final alpha is set,
 * and for a visibility fade that event calls OnComplete.
 */
#include "framework/ui/CanvasGroupHelper.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using Engine::UI::CanvasGroup;

Engine::Routine CanvasGroupHelper::FadeIn(CanvasGroup* cg) { return Visibility(cg, true); }

Engine::Routine CanvasGroupHelper::FadeOut(CanvasGroup* cg) { return Visibility(cg, false); }

Engine::Routine CanvasGroupHelper::SetVisibility(CanvasGroup* cg, bool isVisible) { return Visibility(cg, isVisible); }

void CanvasGroupHelper::OnComplete(CanvasGroup* cg, bool isVisible) {
    if (!cg) return;
    cg->SetBlocksRaycasts(isVisible);
    cg->SetInteractable(isVisible);
}

Engine::Routine CanvasGroupHelper::FadeAlpha(CanvasGroup* group, float from, float to, float duration,
                                             std::shared_ptr<FadeEvent> onComplete) {
    return Fade(group, from, to, duration, std::move(onComplete));
}

Engine::Routine CanvasGroupHelper::Visibility(Engine::Ref<CanvasGroup> group, bool isVisible) {
    if (!group) co_return;
    auto done = std::make_shared<FadeEvent>();
    done->Add([isVisible](CanvasGroup& faded) { OnComplete(&faded, isVisible); });
    const float from = isVisible ? 0.0f : 1.0f;
    // Showing runs 0 to 1 and hiding 1 to 0, whatever alpha the group has beforehand.
    Engine::Routine fade = Fade(group, from, 1.0f - from, VisibilityFadeDuration, std::move(done));
    // Stepped here rather than started: the fade then waits on what this routine's owner runs.
    while (fade.MoveNext()) co_yield fade.Current();
}

Engine::Routine CanvasGroupHelper::Fade(Engine::Ref<CanvasGroup> group, float from, float to, float duration,
                                        std::shared_ptr<FadeEvent> onComplete) {
    const double start = Engine::Time::SinceStart();
    // From 1 to 0.5 with a duration of 0.25 takes 0.125 s. Equal ends give 0, so the first step
    // finishes before the division below.
    const double transition = std::abs(from - to) * static_cast<double>(duration);
    // Tested again after every yield; a group gone by then ends the routine without raising the
    // event.
    while (group) {
        const double elapsed = Engine::Time::SinceStart() - start;
        if (elapsed >= transition) {
            group->SetAlpha(to);
            if (onComplete) onComplete->Invoke(*group);
            co_return;
        }
        const auto t = static_cast<float>(std::clamp(elapsed / transition, 0.0, 1.0));
        group->SetAlpha(from + (to - from) * t);
        co_yield Engine::Wait::NextFrame{};
    }
}
