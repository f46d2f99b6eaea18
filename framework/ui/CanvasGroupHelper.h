#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine::UI {
class CanvasGroup;
}

// Fades a canvas group in or out and switches its touch handling once the fade is over. Every
// operation returning a routine only builds it: the caller starts it on a component of its own,
// which the fade then lives and ends with. A group destroyed while its fade runs ends the fade.
class CanvasGroupHelper {
public:
    CanvasGroupHelper() = delete;

    // Raised with the group that has finished fading.
    class FadeEvent : public Engine::Event<Engine::UI::CanvasGroup&> {};

    // A full fade takes 0.25 s of game time.
    static constexpr float VisibilityFadeDuration = 0.25f;

    // Nothing to do for a missing group.
    static Engine::Routine FadeIn(Engine::UI::CanvasGroup* cg);
    static Engine::Routine FadeOut(Engine::UI::CanvasGroup* cg);
    // Fades the whole way in or out; the group takes touches or stops taking them only at the end.
    static Engine::Routine SetVisibility(Engine::UI::CanvasGroup* cg, bool isVisible);
    // Blocks raycasts and takes input exactly when `isVisible`, at once.
    static void OnComplete(Engine::UI::CanvasGroup* cg, bool isVisible);
    // Moves the alpha linearly from `from` to `to`, taking |from - to| x `duration` seconds, so
    // `duration` is the time of a whole fade; then raises `onComplete` (may be null) with the group.
    static Engine::Routine FadeAlpha(Engine::UI::CanvasGroup* group, float from, float to, float duration,
                                     std::shared_ptr<FadeEvent> onComplete);

private:
    static Engine::Routine Fade(Engine::Ref<Engine::UI::CanvasGroup> group, float from, float to, float duration,
                                std::shared_ptr<FadeEvent> onComplete);
    static Engine::Routine Visibility(Engine::Ref<Engine::UI::CanvasGroup> group, bool isVisible);
};
