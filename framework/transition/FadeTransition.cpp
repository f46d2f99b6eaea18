/*
 * Fades a view by stepping its canvas group's alpha once a frame. Intro and Outro each start an
 * outer routine, Show or Hide, which starts the routine doing the fade, waits for it and then runs
 * the callback. Each outro also gets an OutroEffects record, filled by FadeOut and shared with the
 * runningOutros list, from which CancelOutro restores the view. The current alpha is kept in the
 * group alone, so fades of several objects on one view act on the same value.
 */
#include "framework/transition/FadeTransition.h"

#include "framework/page/View.h"
#include "framework/transition/GetOrAddComponent.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextureImage.h"

namespace MVC::App::Page::Transition {

using Engine::UI::CanvasGroup;

FadeTransition::FadeTransition(float fadeTime) : FadeTransition(fadeTime, fadeTime) {}

FadeTransition::FadeTransition(float fadeInTime, float fadeOutTime)
    : fadeInTime(fadeInTime), fadeOutTime(fadeOutTime) {}

void FadeTransition::Intro(Core::View& view, Callback callback) {
    // The handle is that of Show, the routine holding the callback, so stopping it drops a
    // callback still pending.
    StopIntroCoroutine(view);
    introCoroutine = view.StartRoutine(Show(&view, std::move(callback)));
}

void FadeTransition::Outro(Core::View& view, Callback callback) {
    StopOutroCoroutine(view);
    auto effects = std::make_shared<OutroEffects>();
    outroCoroutine = view.StartRoutine(Hide(&view, std::move(callback), effects));
    // Finished outros are dropped here, so the list does not grow when one object is reused for
    // many pages.
    std::erase_if(runningOutros, [](const RunningOutro& outro) { return !outro.Running(); });
    runningOutros.push_back({&view, outroCoroutine, std::move(effects)});
}

// Also after a later outro of this object stopped the view's hide routine: its fade-out still runs.
void FadeTransition::CancelOutro(Core::View& view) {
    std::erase_if(runningOutros, [&view](const RunningOutro& outro) {
        // Outros of other views are left alone and lose their entry only once they have ended.
        if (outro.view != &view) return !outro.Running();
        if (outro.Running()) {
            view.StopRoutine(outro.hide);
            view.StopRoutine(outro.effects->fadeOut);
            GetOrAddComponent<CanvasGroup>(view).SetAlpha(outro.effects->alphaBefore);
            SwitchOn(outro.effects->switchedOff);
        }
        return true;
    });
}

void FadeTransition::StopIntroCoroutine(Core::View& view) {
    if (introCoroutine) view.StopRoutine(introCoroutine);
}

void FadeTransition::StopOutroCoroutine(Core::View& view) {
    if (outroCoroutine) view.StopRoutine(outroCoroutine);
}

Engine::Routine FadeTransition::Show(Engine::Ref<Core::View> view, Callback callback) {
    // The routine uses members of this object after each wait, so its frame holds a reference to
    // it.
    const auto keepAlive = shared_from_this();
    co_yield view->StartRoutine(FadeIn(view));
    if (callback) callback();
    co_yield Engine::Wait::NextFrame{};
}

Engine::Routine FadeTransition::Hide(Engine::Ref<Core::View> view, Callback callback,
                                     std::shared_ptr<OutroEffects> effects) {
    const auto keepAlive = shared_from_this();
    // The handle is stored apart from Hide's own, so that CancelOutro can stop both routines.
    effects->fadeOut = view->StartRoutine(FadeOut(view, effects));
    co_yield effects->fadeOut;
    if (callback) callback();
    // Hide counts as running for one more frame after the callback, so a CancelOutro in that gap
    // still restores the view.
    co_yield Engine::Wait::NextFrame{};
}

Engine::Routine FadeTransition::FadeIn(Engine::Ref<Core::View> view) {
    const auto keepAlive = shared_from_this();
    GetOrAddComponent<CanvasGroup>(*view).SetAlpha(0);
    const TextureImages images = SwitchOffTextureImages(*view);
    // A time of zero or less would break the division below, so the view becomes opaque at once
    // and its images return a frame later.
    if (fadeInTime <= 0) {
        GetOrAddComponent<CanvasGroup>(*view).SetAlpha(1);
        co_yield Engine::Wait::NextFrame{};
        SwitchOn(images);
        co_return;
    }
    while (true) {
        auto& group = GetOrAddComponent<CanvasGroup>(*view);
        if (group.Alpha() >= 1) break;
        // With a fade-in time of 0.5 s and a frame of 0.1 s, each step adds 0.2.
        group.SetAlpha(group.Alpha() + Engine::Time::DeltaTime() / fadeInTime);
        co_yield Engine::Wait::NextFrame{};
    }
    SwitchOn(images);
}

Engine::Routine FadeTransition::FadeOut(Engine::Ref<Core::View> view, std::shared_ptr<OutroEffects> effects) {
    const auto keepAlive = shared_from_this();
    // Both values must be recorded before the alpha or the images change, as CancelOutro puts back
    // exactly these.
    effects->alphaBefore = GetOrAddComponent<CanvasGroup>(*view).Alpha();
    effects->switchedOff = SwitchOffTextureImages(*view);
    if (fadeOutTime <= 0) {
        GetOrAddComponent<CanvasGroup>(*view).SetAlpha(0);
        co_yield Engine::Wait::NextFrame{};
        co_return;
    }
    // Another transition's fade-in may still raise the alpha as fast as this lowers it (a page left
    // while it arrives); the fade-out then ends when its time is up, or the view would never go.
    const double end = Engine::Time::SinceStart() + static_cast<double>(effects->alphaBefore * fadeOutTime);
    while (true) {
        auto& group = GetOrAddComponent<CanvasGroup>(*view);
        if (group.Alpha() <= 0) break;
        if (Engine::Time::SinceStart() > end) {
            group.SetAlpha(0);
            break;
        }
        // The step is for a full fade, so a view starting at alpha 0.5 with a time of 0.5 s is
        // gone after about 0.25 s, which matches the limit above.
        group.SetAlpha(group.Alpha() - Engine::Time::DeltaTime() / fadeOutTime);
        co_yield Engine::Wait::NextFrame{};
    }
}

FadeTransition::TextureImages FadeTransition::SwitchOffTextureImages(Core::View& view) {
    TextureImages switched;
    for (auto* image : view.GetGameObject().GetComponentsInChildren<Engine::UI::TextureImage>()) {
        // An image that was already off is not recorded, so SwitchOn does not turn on something
        // the fade never touched.
        if (!image->Enabled()) continue;
        image->SetEnabled(false);
        switched.emplace_back(image);
    }
    return switched;
}

void FadeTransition::SwitchOn(const TextureImages& images) {
    for (const auto& image : images) {
        // An image may have been destroyed during the fade; its reference then tests false.
        if (image) image->SetEnabled(true);
    }
}

}  // namespace MVC::App::Page::Transition
