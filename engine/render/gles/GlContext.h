#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace Engine::Gles {

// An OpenGL ES 3 context current on the main thread, where the backend's GL objects live. A phone
// loses its context when the app goes to the background; Renew() does the same on purpose: every
// object of the old context is gone, and a new, empty context is current. GL objects remember the
// generation they were made in and are not deleted in a later one, whose names mean other things.
class GlContext {
public:
    virtual ~GlContext() = default;

    // Destroys the context with every object in it and makes a new one current.
    virtual void Renew() = 0;

    // The size in pixels of the window surface the context shows frames on, its framebuffer 0;
    // none for a context without one (headless), which draws into framebuffer objects only.
    virtual std::optional<glm::ivec2> SurfaceSize() const { return std::nullopt; }
    // Shows on the surface what framebuffer 0 holds. Only for a context with a surface.
    virtual void SwapBuffers() {}

    // Changes whenever a context is made or renewed; one context is current at a time.
    static std::uint64_t Generation() { return generation_; }

protected:
    static void Advance() { ++generation_; }

private:
    static inline std::uint64_t generation_ = 0;
};

}  // namespace Engine::Gles
