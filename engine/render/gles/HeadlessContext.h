#pragma once

#include "engine/render/gles/GlContext.h"

namespace Engine::Gles {

// An OpenGL ES 3 context without a display or a window: Mesa's surfaceless EGL platform (llvmpipe
// where there is no GPU), drawing only into framebuffer objects. Main thread only.
class HeadlessContext final : public GlContext {
public:
    // Opens the display and makes a GLES 3 context current. Throws GlesUnavailable naming what is
    // missing when this machine has none.
    HeadlessContext();
    ~HeadlessContext() override;
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    void Renew() override;

private:
    void CreateContext();
    void DestroyContext();

    void* context_ = nullptr;  // an EGLContext, whose header stays out of this one
};

}  // namespace Engine::Gles
