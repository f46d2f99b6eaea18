#pragma once

#include "engine/render/DrawBackend.h"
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
    // What the screen's frames come to the window as: pictures it is shown, or frames the phone's
    // renderer draws in the window's own OpenGL ES context (MakeGlesBackend) and presents there.
    enum class Surface { Pictures, OpenGlEs };

    // Opens the window for a screen of that size in pixels. Throws WindowUnavailable naming what
    // is missing when no window can be opened (no display, no video driver).
    PhoneWindow(const std::string& title, glm::ivec2 screen, Surface surface = Surface::Pictures);
    ~PhoneWindow() override;
    PhoneWindow(const PhoneWindow&) = delete;
    PhoneWindow& operator=(const PhoneWindow&) = delete;

    // A renderer's backend that draws in the window's own OpenGL ES 3 context, made once, for a
    // window opened for OpenGlEs: the frames it presents reach the window with no read-back. A
    // BackendUnavailableError naming what is missing where there is none (this build, the
    // desktop's driver); the window then shows pictures instead.
    std::unique_ptr<Engine::DrawBackend> MakeGlesBackend();

    void FitScreen(glm::ivec2 screen) override;
    // Not for a window whose frames a GLES backend of its own presents.
    void Show(const Engine::Picture& picture) override;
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
    // The SDL renderer that puts pictures in the window; throws WindowUnavailable.
    void OpenPictureRenderer();
    void Translate(const SDL_Event& event, std::deque<WindowEvent>& events) const;
    glm::vec2 ToScreen(int x, int y) const;

    Video video_;
    glm::ivec2 screen_;
    ScreenFit fit_;
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::string noOpenGl_;  // why the window has no OpenGL ES surface; empty when it has one
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
};

}  // namespace Window
