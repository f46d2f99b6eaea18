/*
 * Opens one SDL window and joins it to the rest of the program in both directions: pictures go out
 * through a streaming texture, and SDL's events come back as WindowEvents in screen pixels. The
 * constructor brings up video, fits the window to the desktop and, where asked, tries for an
 * OpenGL ES surface. When that surface cannot be had, the reason is kept in noOpenGl_ and
 * MakeGlesBackend throws it after opening the picture renderer, so a caller that catches the error
 * can go on with Show. FitScreen changes the fit that ToScreen later uses for the pointer.
 */
#include "window/PhoneWindow.h"

#include "engine/core/Errors.h"
#include "engine/render/BackendChoice.h"
#include "window/WindowUnavailable.h"

#if VANTORA_GLES
#include "engine/render/gles/GlesBackend.h"
#include "engine/render/gles/GlesError.h"
#include "window/gles/WindowContext.h"
#endif

#include <SDL.h>
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace Window {

namespace {

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_r: return Key::R;
        case SDLK_F12: return Key::F12;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_q: return Key::Q;
        case SDLK_e: return Key::E;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::None;
    }
}

}  // namespace

// Only the drivers of the displays the environment names: SDL would otherwise fall back to a
// window nobody sees. A driver the person chose through SDL_VIDEODRIVER is theirs to choose.
PhoneWindow::Video::Video() {
    // SDL switches the screensaver off by default once video starts, so this hint has to come
    // before SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (IsSet("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        throw WindowUnavailable(fmt::format("cannot open a window with SDL_VIDEODRIVER={}: {}",
                                            std::getenv("SDL_VIDEODRIVER"), SDL_GetError()));
    }
    struct Desktop {
        const char* variable;
        const char* driver;
    };
    std::string failures;
    // X11 is tried first, so where both variables are set Wayland is used only after X11 has
    // failed. Each failure is added to the message, parted by semicolons.
    for (const Desktop desktop : {Desktop{"DISPLAY", "x11"}, Desktop{"WAYLAND_DISPLAY", "wayland"}}) {
        if (!IsSet(desktop.variable)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop.driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        failures += fmt::format("{}the display {}={}: {}", failures.empty() ? "" : "; ", desktop.variable,
                                std::getenv(desktop.variable), SDL_GetError());
    }
    // Every driver tried without success has left text here, so an empty string means that neither
    // variable was set.
    if (failures.empty()) {
        throw WindowUnavailable(
            "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set (on a machine without "
            "a desktop, run it under Xvfb: xvfb-run vantora play ...)");
    }
    throw WindowUnavailable("cannot open a window on " + failures);
}

PhoneWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void PhoneWindow::SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void PhoneWindow::SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void PhoneWindow::SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

PhoneWindow::PhoneWindow(const std::string& title, glm::ivec2 screen, Surface surface)
    : screen_(screen), fit_(FitToDesktop(screen, 0)) {
    const glm::ivec2 size = fit_.WindowSize();
    // A failed creation leaves window_ null, which is what the checks below go by.
    const auto open = [&](std::uint32_t flags) {
        window_.reset(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    };
#if VANTORA_GLES
    if (surface == Surface::OpenGlEs) {
        // SDL reads the OpenGL attributes while it creates the window, so they are requested
        // first.
        WindowContext::RequestAttributes();
        open(SDL_WINDOW_OPENGL);
        // The error text is taken now, as the plain window opened next may overwrite it.
        if (!window_) noOpenGl_ = fmt::format("the desktop gives no OpenGL ES window: {}", SDL_GetError());
    }
#endif
    if (!window_) open(0);
    if (!window_) throw WindowUnavailable(fmt::format("cannot open a window: {}", SDL_GetError()));
    if (surface == Surface::Pictures) OpenPictureRenderer();
}

// Members are destroyed in reverse order of declaration: texture, renderer, window, then SDL's
// video. Each needs the ones after it still alive, so the order of the fields in the header must
// be kept.
PhoneWindow::~PhoneWindow() = default;

void PhoneWindow::OpenPictureRenderer() {
    // Both the constructor and MakeGlesBackend may ask for the renderer; a second call keeps the
    // one there is.
    if (renderer_) return;
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw WindowUnavailable(fmt::format("cannot show pictures in the window: {}", SDL_GetError()));
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
}

std::unique_ptr<Engine::DrawBackend> PhoneWindow::MakeGlesBackend() {
#if VANTORA_GLES
    // A reason already recorded, by the constructor or by an earlier call, means OpenGL ES is not
    // tried again.
    if (noOpenGl_.empty() && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_OPENGL)) {
        try {
            return std::make_unique<Engine::Gles::GlesBackend>(std::make_unique<WindowContext>(window_.get()));
        } catch (const Engine::Gles::GlesUnavailable& missing) {
            noOpenGl_ = missing.what();
        }
    }
    // Opened before the throw so that Show works once the caller has caught the error. If this
    // fails too, its WindowUnavailable goes out instead.
    OpenPictureRenderer();
    throw Engine::BackendUnavailableError(noOpenGl_.empty() ? "the window was not opened for OpenGL ES" : noOpenGl_);
#else
    OpenPictureRenderer();
    // A build without the backend says what it would need.
    return Engine::MakeBackend(Engine::BackendKind::Gles);
#endif
}

// The desktop's size, or the screen's where the desktop does not say.
ScreenFit PhoneWindow::FitToDesktop(glm::ivec2 screen, int display) const {
    SDL_Rect desktop{0, 0, screen.x, screen.y};
    // A desktop reported with no width or height is treated like a failed call, and the rectangle
    // is filled again because the call may have written to it.
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0 || desktop.w < 1 || desktop.h < 1) {
        desktop = {0, 0, screen.x, screen.y};
    }
    return ScreenFit(screen, {desktop.w, desktop.h});
}

void PhoneWindow::FitScreen(glm::ivec2 screen) {
    // Without this, a call with an unchanged size would move the window back to the centre after
    // the person had dragged it elsewhere.
    if (screen == screen_) return;
    screen_ = screen;
    // Fitted to the display the window is on now, which may not be the first one that the
    // constructor assumed.
    fit_ = FitToDesktop(screen, SDL_GetWindowDisplayIndex(window_.get()));
    const glm::ivec2 size = fit_.WindowSize();
    SDL_SetWindowSize(window_.get(), size.x, size.y);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void PhoneWindow::Show(const Engine::Picture& picture) {
    if (!renderer_) throw Engine::InvalidOperationError("PhoneWindow: a picture shown in a window the renderer draws in");
    int width = 0, height = 0;
    if (texture_) SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
    // The texture is kept from picture to picture and made anew only when the size changes, as
    // when the phone turns.
    if (!texture_ || width != picture.Width() || height != picture.Height()) {
        texture_.reset();
        // RGBA32 is R, G, B, A in memory whatever the byte order, as the picture holds them.
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         picture.Width(), picture.Height()));
        if (!texture_) return;  // nothing to show it with; the next picture tries again
    }
    // The last argument is the bytes in a row, four to a pixel: 4320 for a picture 1080 wide. The
    // rows must therefore be packed without padding.
    SDL_UpdateTexture(texture_.get(), nullptr, picture.Bytes().data(), picture.Width() * 4);
    SDL_RenderClear(renderer_.get());
    // With no rectangles given, the whole picture is stretched over the whole window, which is how
    // a shrunk window still shows all of it.
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void PhoneWindow::WaitForEvents(std::chrono::milliseconds timeout, std::deque<WindowEvent>& events) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) return;
    // The wait has already taken the first event off the queue, so it is translated before the
    // rest are polled. Whatever else is waiting is drained in the same call.
    do {
        Translate(event, events);
    } while (SDL_PollEvent(&event));
}

glm::vec2 PhoneWindow::ToScreen(int x, int y) const {
    return fit_.ToScreen({static_cast<float>(x), static_cast<float>(y)});
}

void PhoneWindow::Translate(const SDL_Event& event, std::deque<WindowEvent>& events) const {
    using Kind = WindowEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: events.push_back({.kind = Kind::Close}); break;
        case SDL_WINDOWEVENT:
            // SDL also sends SDL_QUIT when its last window is closed, so one click on the close
            // button can give two Close events.
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.push_back({.kind = Kind::Close});
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) events.push_back({.kind = Kind::Exposed});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            events.push_back({.kind = Kind::PointerDown,
                              .point = ToScreen(event.button.x, event.button.y),
                              .ctrl = (SDL_GetModState() & KMOD_CTRL) != 0});
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is dropped, so a pointer that only hovers gives
            // no events.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            events.push_back({.kind = Kind::PointerMove, .point = ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            events.push_back({.kind = Kind::PointerUp, .point = ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_KEYDOWN:
            // The system's key repeat is left out: a held key gives one KeyDown and one KeyUp, and
            // holding R or F12 does not repeat its action.
            if (event.key.repeat) break;
            events.push_back({.kind = Kind::KeyDown, .key = KeyOf(event.key.keysym.sym)});
            break;
        case SDL_KEYUP: events.push_back({.kind = Kind::KeyUp, .key = KeyOf(event.key.keysym.sym)}); break;
        default: break;
    }
}

}  // namespace Window
