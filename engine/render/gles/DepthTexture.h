#pragma once

#include "engine/render/DepthImage.h"
#include "engine/render/gles/GlObject.h"

#include <cstddef>
#include <cstdint>

namespace Engine::Gles {

// The room's depth image as a texture of two floats a texel (metres, confidence), which the
// occluding programs fetch texel by texel. An image is known again by its address and revision: it
// is uploaded when first handed in and again only once it has changed, so a still phone uploads
// nothing. Lives in one GL context.
class DepthTexture {
public:
    // The image's texture, uploaded first if it is another image or has changed since (which
    // leaves the texture bound on the active unit).
    GLuint Get(const DepthImage& depth);

    // Images uploaded since the texture was made.
    std::size_t Uploads() const { return uploads_; }

private:
    GlTexture texture_;
    const DepthImage* image_ = nullptr;
    std::uint64_t revision_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::size_t uploads_ = 0;
};

}  // namespace Engine::Gles
