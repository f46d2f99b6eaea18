/*
 * Builds a GL program from two shader sources and turns each failure into a GlesError carrying the
 * driver's log. The constructor compiles both stages through Compile, links them and checks the
 * result, so a constructed object always holds a linked program. Uniform looks locations up by
 * name in that program.
 */
#include "engine/render/gles/ShaderProgram.h"

#include "engine/render/gles/GlesError.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

namespace Engine::Gles {
namespace {

// Shaders and programs have separate GL queries of the same shape, so the pair to call is passed
// as template arguments.
template <auto GetValue, auto GetLog>
std::string InfoLog(GLuint object) {
    GLint length = 0;
    GetValue(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminating null and is 0 without a log; `written` leaves the null
    // out, so the resize drops it.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    GetLog(object, length, &written, log.data());
    log.resize(static_cast<std::size_t>(written));
    while (!log.empty() && (log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log.empty() ? std::string("no log") : log;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    // Compile puts name_ into its errors, which works because the initialiser list has already set
    // it.
    const GlShader vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GlShader fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = GlProgram::Adopt(glCreateProgram());
    glAttachShader(program_.Name(), vertex.Name());
    glAttachShader(program_.Name(), fragment.Name());
    glLinkProgram(program_.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program_.Name(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        throw GlesError(fmt::format("GL program '{}' does not link: {}", name_,
                                    InfoLog<glGetProgramiv, glGetProgramInfoLog>(program_.Name())));
    }
    // GL keeps a deleted shader alive while it is attached to a program; detaching lets both go,
    // and the linked program no longer needs them.
    glDetachShader(program_.Name(), vertex.Name());
    glDetachShader(program_.Name(), fragment.Name());
}

GlShader ShaderProgram::Compile(GLenum stage, std::string_view source) const {
    GlShader shader = GlShader::Adopt(glCreateShader(stage));
    const GLchar* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null.
    glShaderSource(shader.Name(), 1, &text, &length);
    glCompileShader(shader.Name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        throw GlesError(fmt::format("GL program '{}': the {} shader does not compile: {}", name_,
                                    stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                                    InfoLog<glGetShaderiv, glGetShaderInfoLog>(shader.Name())));
    }
    return shader;
}

GLint ShaderProgram::Uniform(const char* uniformName) const {
    const GLint location = glGetUniformLocation(program_.Name(), uniformName);
    if (location < 0) throw GlesError(fmt::format("GL program '{}' has no uniform '{}'", name_, uniformName));
    return location;
}

}  // namespace Engine::Gles
