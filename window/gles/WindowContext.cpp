/*
 * Creates, checks and replaces the OpenGL ES context of a window it does not own. Construction and
 * Renew share CreateContext, which either leaves a checked context current or throws. Creation and
 * destruction each call Advance, so a successful Renew advances twice.
 */
#include "window/gles/WindowContext.h"

#include "engine/render/gles/GlesError.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <string_view>

namespace Window {

WindowContext::WindowContext(SDL_Window* window) : window_(window) { CreateContext(); }

WindowContext::~WindowContext() { DestroyContext(); }

void WindowContext::RequestAttributes() {
    // The EGL that the headless renderer uses too, rather than GLX, where the desktop is X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL reads these when it creates a window, so setting them later does not change an existing
    // one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

void WindowContext::Renew() {
    DestroyContext();
    CreateContext();
}

void WindowContext::CreateContext() {
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        throw Engine::Gles::GlesUnavailable(
            fmt::format("the window has no OpenGL ES 3.0 context: {}", SDL_GetError()));
    }
    // SDL has made the new context current, which glGetString needs; the prefix also accepts later
    // versions such as 3.2.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || !std::string_view(version).starts_with("OpenGL ES 3")) {
        SDL_GL_DeleteContext(context);
        throw Engine::Gles::GlesUnavailable(fmt::format("the window's context is {}, not OpenGL ES 3",
                                                        version ? version : "of no known version"));
    }
    // The interval belongs to the current context, so each new one needs it set again.
    SDL_GL_SetSwapInterval(0);
    // Stored only after the checks pass; until then context_ stays null.
    context_ = context;
    Advance();
}

void WindowContext::DestroyContext() {
    // Unbound first, so the context is not current when deleted.
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    Advance();
}

std::optional<glm::ivec2> WindowContext::SurfaceSize() const {
    glm::ivec2 size{0, 0};
    // Drawable pixels, which can outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void WindowContext::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace Window
