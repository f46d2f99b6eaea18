/*
 * Keeps one float texture of a depth image and refills it when the image's address or revision
 * differs. Get returns at once on a match; otherwise it lays the squares out in texels_ and
 * uploads them whole. The address and revision are recorded last, for the next call to compare.
 */
#include "engine/render/gles/DepthTexture.h"

#include "engine/render/DepthOcclusion.h"

#include <algorithm>

namespace Engine::Gles {

GLuint DepthTexture::Get(const DepthImage& depth) {
    if (texture_ && image_ == &depth && revision_ == depth.Revision()) return texture_.Name();
    const int columns = depth.Width(), rows = depth.Height();
    // One more square than pixels each way, for the rim: a 4x3 image gives (4 + 1) * 3 = 15 by 4
    // texels.
    const int width = (columns + 1) * TexelsPerSquare, height = rows + 1;
    if (!texture_ || width_ != width || height_ != height) {
        // glTexStorage2D fixes the size for good, so another size needs a new texture object.
        texture_ = GlTexture::Create();
        glBindTexture(GL_TEXTURE_2D, texture_.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32F, width, height);
        // Fetched by texel: float textures are not filtered in GLES 3.0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        width_ = width;
        height_ = height;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_.Name());
    }
    texels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    float* out = texels_.data();
    // Row 0 of the squares lies above the image's top row, as texel row 0.
    for (int row = -1; row < rows; ++row) {
        for (int column = -1; column < columns; ++column) {
            // At column -1 both corners clamp to column 0, and at the last column both to that
            // one, so edge pixels reach outward.
            const int c0 = std::max(column, 0), c1 = std::min(column + 1, columns - 1);
            const int r0 = std::max(row, 0), r1 = std::min(row + 1, rows - 1);
            const DepthImage::Sample* corners[4] = {&depth.At(c0, r0), &depth.At(c1, r0), &depth.At(c0, r1),
                                                    &depth.At(c1, r1)};
            for (int i = 0; i < 4; ++i) {
                const float sure = std::clamp(corners[i]->confidence, 0.0f, 1.0f);
                out[i] = sure / DepthOcclusion::Softness;
                out[4 + i] = sure * (corners[i]->metres + DepthOcclusion::Margin) / DepthOcclusion::Softness;
                out[8 + i] = sure;
            }
            out += 4 * TexelsPerSquare;
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_FLOAT, texels_.data());
    image_ = &depth;
    revision_ = depth.Revision();
    ++uploads_;
    return texture_.Name();
}

}  // namespace Engine::Gles
