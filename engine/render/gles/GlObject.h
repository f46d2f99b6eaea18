#pragma once

#include "engine/render/gles/GlContext.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace Engine::Gles {

// One GL object's name, owned: deleted with its owner, unless the context it was made in is gone
// (GlContext::Renew), where the name no longer means it. `Kind` gives static Create() and
// Delete(GLuint). Move-only.
template <class Kind>
class GlObject {
public:
    GlObject() = default;
    // Makes a new object in the current context.
    static GlObject Create() { return GlObject(Kind::Create()); }
    // Takes over a name made otherwise (glCreateShader, glCreateProgram).
    static GlObject Adopt(GLuint name) { return GlObject(name); }

    ~GlObject() { Reset(); }
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)), generation_(other.generation_) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            Reset();
            name_ = std::exchange(other.name_, 0);
            generation_ = other.generation_;
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Name() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

    void Reset() {
        if (name_ != 0 && generation_ == GlContext::Generation()) Kind::Delete(name_);
        name_ = 0;
    }

private:
    explicit GlObject(GLuint name) : name_(name), generation_(GlContext::Generation()) {}

    GLuint name_ = 0;
    std::uint64_t generation_ = 0;
};

// The kinds GL makes with glGen* and frees with glDelete*.
template <void (*Generate)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
struct GeneratedKind {
    static GLuint Create() {
        GLuint name = 0;
        Generate(1, &name);
        return name;
    }
    static void Delete(GLuint name) { Free(1, &name); }
};

struct ShaderKind {
    static void Delete(GLuint name) { glDeleteShader(name); }
};

struct ProgramKind {
    static void Delete(GLuint name) { glDeleteProgram(name); }
};

using GlBuffer = GlObject<GeneratedKind<glGenBuffers, glDeleteBuffers>>;
using GlTexture = GlObject<GeneratedKind<glGenTextures, glDeleteTextures>>;
using GlFramebuffer = GlObject<GeneratedKind<glGenFramebuffers, glDeleteFramebuffers>>;
using GlRenderbuffer = GlObject<GeneratedKind<glGenRenderbuffers, glDeleteRenderbuffers>>;
using GlVertexArray = GlObject<GeneratedKind<glGenVertexArrays, glDeleteVertexArrays>>;
using GlSampler = GlObject<GeneratedKind<glGenSamplers, glDeleteSamplers>>;
using GlShader = GlObject<ShaderKind>;
using GlProgram = GlObject<ProgramKind>;

}  // namespace Engine::Gles
