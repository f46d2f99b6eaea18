/*
 * Turns a command-line word into a backend kind, and a kind into a new drawing backend. Without
 * VANTORA_GLES the word "gles" still parses, and asking for that backend throws instead.
 */
#include "engine/render/BackendChoice.h"

#include "engine/render/SoftwareBackend.h"

#if VANTORA_GLES
#include "engine/render/gles/GlesBackend.h"
#endif

namespace Engine {

std::string_view BackendName(BackendKind kind) { return kind == BackendKind::Gles ? "gles" : "software"; }

std::optional<BackendKind> BackendNamed(std::string_view name) {
    // Searches through BackendName, so each spelling stands in one place; a kind missing from this
    // list cannot be found by name.
    for (const BackendKind kind : {BackendKind::Software, BackendKind::Gles}) {
        if (name == BackendName(kind)) return kind;
    }
    return std::nullopt;
}

std::unique_ptr<DrawBackend> MakeBackend(BackendKind kind) {
    switch (kind) {
        case BackendKind::Software: break;
        case BackendKind::Gles:
#if VANTORA_GLES
            return Gles::MakeHeadlessBackend();
#else
            throw BackendUnavailableError(
                "the OpenGL ES 3 backend is not part of this build: it needs EGL and OpenGL ES 3 (libegl-dev, "
                "libgles-dev) and its code in engine/render/gles/");
#endif
    }
    return std::make_unique<SoftwareBackend>();
}

}  // namespace Engine
