#include "engine/render/gles/DepthTexture.h"

namespace Engine::Gles {

static_assert(sizeof(DepthImage::Sample) == 2 * sizeof(float), "a sample uploads as one RG32F texel");

GLuint DepthTexture::Get(const DepthImage& depth) {
    if (texture_ && image_ == &depth && revision_ == depth.Revision()) return texture_.Name();
    if (!texture_ || width_ != depth.Width() || height_ != depth.Height()) {
        texture_ = GlTexture::Create();
        glBindTexture(GL_TEXTURE_2D, texture_.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RG32F, depth.Width(), depth.Height());
        // Fetched by texel: float textures are not filtered in GLES 3.0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        width_ = depth.Width();
        height_ = depth.Height();
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_.Name());
    }
    // Row 0 of the image is its top, as a target's rows are: texel row 0.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, depth.Width(), depth.Height(), GL_RG, GL_FLOAT, depth.Samples().data());
    image_ = &depth;
    revision_ = depth.Revision();
    ++uploads_;
    return texture_.Name();
}

}  // namespace Engine::Gles
