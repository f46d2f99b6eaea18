#pragma once

#include "window/ScreenFit.h"
#include "window/WindowSystem.h"

#include <glm/vec2.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Window {

// The desktop window the phone's screen shows in (SDL2): as large as the screen, or shrunk to fit
// the desktop, taking the screen's new shape when the phone turns. It shows the pictures it is
// given and nothing else, and reports the window system's events in screen pixels. One window at
// a time; main thread only.
class PhoneWindow final : public WindowSystem {
public:
    // How the window puts the pictures on the desktop. A thread holds one GL context current at a
    // time, and one of GLX beside one of EGL not at all: while the phone's renderer draws through
    // GL on this thread, the window leaves the GPU to it and scales the pictures on the CPU.
    enum class Presenting { WithTheGpu, LeavingTheGpuToThePhone };

    // Opens the window for a screen of that size in pixels. Throws WindowUnavailable naming what
    // is missing when no window can be opened (no display, no video driver).
    PhoneWindow(const std::string& title, glm::ivec2 screen, Presenting presenting = Presenting::WithTheGpu);
    ~PhoneWindow() override;
    PhoneWindow(const PhoneWindow&) = delete;
    PhoneWindow& operator=(const PhoneWindow&) = delete;

    void FitScreen(glm::ivec2 screen) override;
    void Show(const Engine::Picture& picture) override;
    void ShowAgain() override;
    void WaitForEvents(std::chrono::milliseconds timeout, std::deque<WindowEvent>& events) override;
    Clock::time_point Now() const override { return Clock::now(); }

private:
    // SDL's video, up from before the window opens until after it is gone.
    class Video {
    public:
        // Throws WindowUnavailable.
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct SdlDeleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    ScreenFit FitToDesktop(glm::ivec2 screen, int display) const;
    void Translate(const SDL_Event& event, std::deque<WindowEvent>& events) const;
    glm::vec2 ToScreen(int x, int y) const;

    Video video_;
    glm::ivec2 screen_;
    ScreenFit fit_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
};

}  // namespace Window
