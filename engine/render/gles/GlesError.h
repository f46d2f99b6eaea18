#pragma once

#include "engine/core/Errors.h"

namespace Engine::Gles {

// Something OpenGL ES refused: a shader that does not compile, a framebuffer it cannot draw into.
// The message names the object and gives the driver's own words.
class GlesError : public Error {
public:
    using Error::Error;
};

// No OpenGL ES 3 context can be had here; the message names what is missing (the EGL library's
// display, the surfaceless platform, a GLES 3 configuration).
class GlesUnavailable : public GlesError {
public:
    using GlesError::GlesError;
};

}  // namespace Engine::Gles
