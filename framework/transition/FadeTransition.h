#pragma once

#include "framework/transition/ITransition.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class TextureImage;
}

namespace MVC::App::Page::Transition {

// Fades the view's canvas group in (intro) or out (outro). Texture images are drawn without the
// group's alpha, so they are switched off while the alpha moves; an intro switches them back on
// once the view is opaque, an outro leaves them off. One object fading one view out and another
// in cross-fades the two.
class FadeTransition : public ITransition {
public:
    explicit FadeTransition(float fadeTime = DefaultFadeTime);
    FadeTransition(float fadeInTime, float fadeOutTime);

    // Each stops the routine this object started last for the same role, so a second intro
    // before the first has ended means the first callback never runs.
    void Intro(Core::View& view, Callback callback = nullptr) override;
    void Outro(Core::View& view, Callback callback = nullptr) override;
    // Also gives the view back the alpha and the texture images the fade-out took.
    void CancelOutro(Core::View& view) override;

private:
    static constexpr float DefaultFadeTime = 0.5f;

    using TextureImages = std::vector<Engine::Ref<Engine::UI::TextureImage>>;

    // What a running fade-out changed, for CancelOutro.
    struct OutroEffects {
        Engine::RoutineHandle fadeOut;
        float alphaBefore = 1;
        TextureImages switchedOff;
    };
    struct RunningOutro {
        Engine::Ref<Core::View> view;
        Engine::RoutineHandle hide;
        std::shared_ptr<OutroEffects> effects;

        bool Running() const { return hide.IsRunning() || effects->fadeOut.IsRunning(); }
    };

    void StopIntroCoroutine(Core::View& view);
    void StopOutroCoroutine(Core::View& view);

    Engine::Routine Show(Engine::Ref<Core::View> view, Callback callback);
    Engine::Routine Hide(Engine::Ref<Core::View> view, Callback callback, std::shared_ptr<OutroEffects> effects);
    Engine::Routine FadeIn(Engine::Ref<Core::View> view);
    Engine::Routine FadeOut(Engine::Ref<Core::View> view, std::shared_ptr<OutroEffects> effects);

    // The texture images of the view's tree that are active now, each switched off.
    static TextureImages SwitchOffTextureImages(Core::View& view);
    static void SwitchOn(const TextureImages& images);

    const float fadeInTime;
    const float fadeOutTime;
    Engine::RoutineHandle introCoroutine;
    Engine::RoutineHandle outroCoroutine;
    std::vector<RunningOutro> runningOutros;
};

}  // namespace MVC::App::Page::Transition
