/*
 * Makes a colour texture, with a depth buffer if asked, that can be drawn into and then sampled or
 * read back. A target with depth gets two framebuffers over the same texture: Bind() picks the one
 * with depth, BindColour() the one without. Both set the viewport to the full size, while
 * ReadInto() leaves it alone.
 */
#include "engine/render/gles/OffscreenTarget.h"

#include "engine/core/Errors.h"
#include "engine/render/gles/GlesError.h"

#include <fmt/format.h>

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

namespace Engine::Gles {

OffscreenTarget::OffscreenTarget(int width, int height, bool depth) : width_(width), height_(height) {
    if (width < 1 || height < 1) {
        throw ArgumentError(fmt::format("OffscreenTarget: a {}x{} target has no pixels", width, height));
    }
    color_ = GlTexture::Create();
    glBindTexture(GL_TEXTURE_2D, color_.Name());
    if (TakesBgra()) {
        // GL_BGRA_EXT is an unsized format, which glTexStorage2D does not accept.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    }
    // The default minifying filter wants mipmaps, and with the single level here the texture could
    // not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (depth) {
        // Float depth, as the software backend keeps it, so that near surfaces part alike.
        depth_ = GlRenderbuffer::Create();
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
        colourOnly_ = MakeFramebuffer(0);
    }
    // Made last, so this framebuffer is the one left bound after construction.
    framebuffer_ = MakeFramebuffer(depth_.Name());
}

GlFramebuffer OffscreenTarget::MakeFramebuffer(GLuint depth) const {
    GlFramebuffer framebuffer = GlFramebuffer::Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Name(), 0);
    // A depth name of 0 means no depth attachment.
    if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw GlesError(fmt::format("GL cannot draw into a {}x{} framebuffer (status {:#x})", width_, height_, status));
    }
    return framebuffer;
}

bool OffscreenTarget::TakesBgra() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
}

void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, width_, height_);
}

// With no depth attached, the depth test passes everywhere and the stored depth stays as it was.
void OffscreenTarget::BindColour() const {
    glBindFramebuffer(GL_FRAMEBUFFER, colourOnly_ ? colourOnly_.Name() : framebuffer_.Name());
    glViewport(0, 0, width_, height_);
}

void OffscreenTarget::ReadInto(Picture& picture) const {
    if (picture.Width() != width_ || picture.Height() != height_) picture = Picture(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    // RGBA rows are multiples of 4 bytes (3 pixels make 12), so this alignment adds no padding
    // between them.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.Bytes().data());
}

}  // namespace Engine::Gles
