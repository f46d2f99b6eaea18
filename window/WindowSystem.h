#pragma once

#include "engine/content/Picture.h"
#include "window/WindowEvent.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <deque>

namespace Window {

// What the play window needs of the desktop: somewhere to show the screen's pictures, the
// person's input, and the desktop's clock. PhoneWindow is the real one; tests script their own.
class WindowSystem {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~WindowSystem() = default;

    // Takes the shape of a screen of that size in pixels, when it has another.
    virtual void FitScreen(glm::ivec2 screen) = 0;
    // Shows a picture of the screen's size, for a renderer that cannot present its frames in the
    // window itself (Engine::RenderSystem::Present).
    virtual void Show(const Engine::Picture& picture) = 0;
    // Waits at most `timeout` for input, returning as soon as something happened, and appends
    // what came in screen pixels.
    virtual void WaitForEvents(std::chrono::milliseconds timeout, std::deque<WindowEvent>& events) = 0;
    virtual Clock::time_point Now() const = 0;
};

}  // namespace Window
