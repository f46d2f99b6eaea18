#pragma once

#include "framework/transition/ITransition.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {
class RectTransform;
}

namespace MVC::App::Page::Transition {

// Base of the slides: moves a view's rectangle between its place and a place one screen away in
// `Direction`, or keeps it still for the slide's time while another view moves.
class SlideTransition : public ITransition {
public:
    // Stops the outro's routine and puts the rectangle back where the outro found it.
    void CancelOutro(Core::View& view) override;

protected:
    static constexpr float DefaultSlideTime = 0.5f;

    explicit SlideTransition(glm::vec2 direction, float slideTime = DefaultSlideTime);
    explicit SlideTransition(float slideTime = DefaultSlideTime);

    // Moves the rectangle from `initialPos` to `finalPos` over SlideTime, one step at the end of
    // each frame; the first step, at `initialPos`, runs at once.
    Engine::Routine AnimateSlide(Engine::Ref<Engine::RectTransform> rectTransform, glm::vec2 initialPos,
                                 glm::vec2 finalPos, Callback callback = nullptr);
    // Waits SlideTime of game time.
    Engine::Routine AnimateStay(Callback callback = nullptr);

    // One screen away in Direction, in pixels: (width, 0) for the direction (1, 0). A direction of
    // (0, 0) is an Engine::DivideByZeroError.
    glm::vec2 OffscreenSwipePos() const;

    // Starts an outro routine on `view` and remembers where the view's rectangle was, for CancelOutro.
    void StartOutro(Core::View& view, Engine::Routine routine);
    // The view's rectangle; a view that is not a UI object is an Engine::NullReferenceError.
    static Engine::RectTransform& RectOf(Core::View& view);

    const float SlideTime;
    const glm::vec2 Direction;

private:
    struct RunningOutro {
        Engine::Ref<Core::View> view;
        Engine::RoutineHandle routine;
        glm::vec2 startPosition;
    };

    static glm::vec2 GetVectorOutsideNormalRect(glm::vec2 vector);

    std::vector<RunningOutro> runningOutros;
};

}  // namespace MVC::App::Page::Transition
