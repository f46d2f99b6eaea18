/*
 * Each use of the framebuffer goes through Gl(), which remakes it whenever the context generation
 * has moved on, so a resize or a lost context costs no GL work until then.
 */
#include "engine/render/gles/GlesTarget.h"

#include "engine/render/gles/GlContext.h"

namespace Engine::Gles {

GlesTarget::GlesTarget(int width, int height, TargetDepth depth)
    : width_(width), height_(height), depth_(depth), read_(width, height) {}

void GlesTarget::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    gl_.reset();
    read_ = Picture(width, height);
    readFresh_ = true;
}

const OffscreenTarget& GlesTarget::Gl() const {
    if (gl_ && generation_ == GlContext::Generation()) return *gl_;
    gl_.emplace(width_, height_, HasDepth());
    generation_ = GlContext::Generation();
    gl_->Bind();
    // Scissor box and depth mask both limit glClear, so they are opened first.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepthf(1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return *gl_;
}

// The loss is worked out before Gl() runs, because Gl() brings generation_ up to date.
const Picture& GlesTarget::Read() {
    // After a lost context the last read shows what is gone.
    const bool lost = gl_ && generation_ != GlContext::Generation();
    if ((!readFresh_ || lost) && !Empty()) Gl().ReadInto(read_);
    readFresh_ = true;
    return read_;
}

}  // namespace Engine::Gles
