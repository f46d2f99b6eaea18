#pragma once

#include "engine/render/gles/GlObject.h"

#include <string>
#include <string_view>

namespace Engine::Gles {

// A vertex and a fragment shader in GLSL ES 3.00, compiled and linked once in the current context.
// A shader that does not compile or a program that does not link is a GlesError naming the program,
// the stage and the driver's log.
class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);

    const std::string& ProgramName() const { return name_; }
    GLuint Name() const { return program_.Name(); }
    void Use() const { glUseProgram(program_.Name()); }

    // A uniform the program must have; one it lacks (misspelt, or optimised away) is a GlesError.
    GLint Uniform(const char* uniformName) const;

private:
    GlShader Compile(GLenum stage, std::string_view source) const;

    std::string name_;
    GlProgram program_;
};

}  // namespace Engine::Gles
