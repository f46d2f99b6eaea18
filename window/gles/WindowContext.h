#pragma once

#include "engine/render/gles/GlContext.h"

#include <glm/vec2.hpp>

#include <optional>

struct SDL_Window;

namespace Window {

// The play window's own OpenGL ES 3 context (SDL's, over EGL): the phone's renderer draws in it,
// and a frame reaches the window by a copy into its framebuffer 0 and a swap, as on a phone's
// window surface, never through a picture read back. Frames are paced by the play, not by the
// display, so a swap does not wait for it. The window must outlive the context. Main thread only.
class WindowContext final : public Engine::Gles::GlContext {
public:
    // Makes the context current. The window must have been made for OpenGL with the attributes
    // RequestAttributes set. Throws GlesUnavailable naming what is missing.
    explicit WindowContext(SDL_Window* window);
    ~WindowContext() override;
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    // Asks SDL for what the context needs of the next window made for OpenGL: a GLES 3.0 profile
    // through EGL, double-buffered 8-bit RGB without depth (the renderer's targets have their own).
    static void RequestAttributes();

    void Renew() override;
    std::optional<glm::ivec2> SurfaceSize() const override;
    void SwapBuffers() override;

private:
    void CreateContext();
    void DestroyContext();

    SDL_Window* window_;
    void* context_ = nullptr;  // an SDL_GLContext
};

}  // namespace Window
