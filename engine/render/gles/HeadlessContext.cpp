/*
 * Opens an OpenGL ES 3 context that has no surface, on one EGL display shared by the whole
 * process. The constructor and Renew() go through CreateContext(), which fetches the display,
 * makes a context and makes it current; DestroyContext() undoes the context alone and leaves the
 * display open. Both end in Advance(). A step that EGL refuses ends in GlesUnavailable.
 */
#include "engine/render/gles/HeadlessContext.h"

#include "engine/render/gles/GlesError.h"

// No window system here: keep eglplatform.h from pulling in X11's headers and their macros.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/format.h>

#include <string_view>

namespace Engine::Gles {
namespace {

std::string EglFailure(std::string_view what) { return fmt::format("{} (EGL error {:#x})", what, eglGetError()); }

// Compares whole space-separated names, since a plain substring search would also find a name that
// merely begins another. A null list, which eglQueryString gives on failure, counts as having
// none.
bool HasExtension(const char* extensions, std::string_view name) {
    if (!extensions) return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == name) return true;
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

// The display with its chosen configuration, opened once and kept for the process: opening it
// loads the driver, and terminating it unloads the driver, which leaves allocations of its own
// behind. EGL hands out one display per platform anyway.
struct SurfacelessDisplay {
    EGLDisplay display;
    EGLConfig config;

    static const SurfacelessDisplay& Get() {
        // Should Open() throw, the static stays uninitialised and the next call tries again.
        static const SurfacelessDisplay opened = Open();
        return opened;
    }

private:
    static SurfacelessDisplay Open() {
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            throw GlesUnavailable(
                "no headless OpenGL ES: the EGL library lacks EGL_MESA_platform_surfaceless (install Mesa's EGL, "
                "libegl-mesa0)");
        }
        // An extension's function is not sure to be exported by the library, so its address is
        // asked for at run time.
        auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay display =
            getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            throw GlesUnavailable(EglFailure("no headless OpenGL ES: the surfaceless EGL display does not open"));
        }
        if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
            throw GlesUnavailable("no headless OpenGL ES: the EGL display has no surfaceless contexts");
        }
        // The surface type is named because EGL otherwise asks for window support, which a
        // platform without windows need not offer.
        const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // eglChooseConfig succeeds even when nothing matches, so the count is checked too.
        if (!eglChooseConfig(display, wanted, &config, 1, &count) || count < 1) {
            throw GlesUnavailable("no headless OpenGL ES: the EGL display has no OpenGL ES 3 configuration");
        }
        return {display, config};
    }
};

}  // namespace

HeadlessContext::HeadlessContext() { CreateContext(); }

HeadlessContext::~HeadlessContext() { DestroyContext(); }

void HeadlessContext::Renew() {
    // The old context goes first, so if making the new one throws, context_ is left null.
    DestroyContext();
    CreateContext();
}

void HeadlessContext::CreateContext() {
    const SurfacelessDisplay& display = SurfacelessDisplay::Get();
    if (!eglBindAPI(EGL_OPENGL_ES_API)) throw GlesUnavailable(EglFailure("no headless OpenGL ES: EGL has no GLES"));
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display.display, display.config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        throw GlesUnavailable(EglFailure("no headless OpenGL ES: an OpenGL ES 3.0 context cannot be made"));
    }
    if (!eglMakeCurrent(display.display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The message is made before the clean-up, since eglGetError reports on the latest EGL
        // call and eglDestroyContext would replace the error.
        const std::string failure = EglFailure("no headless OpenGL ES: the context cannot be made current");
        eglDestroyContext(display.display, context);
        throw GlesUnavailable(failure);
    }
    context_ = context;
    Advance();
}

void HeadlessContext::DestroyContext() {
    const EGLDisplay display = SurfacelessDisplay::Get().display;
    // A context that is still current is only marked for deletion, so it is released first to be
    // destroyed at once.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context_);
    context_ = nullptr;
    Advance();
}

}  // namespace Engine::Gles
