#pragma once

#include "engine/render/DepthImage.h"
#include "engine/render/gles/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Gles {

// The room's depth image as a float texture the occluding programs read, laid out for them: for
// each square of four neighbouring image pixels (from column and row -1, edges clamped as the
// blend clamps them), three texels side by side with one value of each corner (top-left, top-right,
// bottom-left, bottom-right): `confidence / Softness`, `confidence * (metres + Margin) / Softness`
// and `confidence`, so that what a corner hides of a surface at depth d is
// clamp(d * first - second, 0, third), one fetch for all four corners. An image is known again by
// its address and revision: it is uploaded when first handed in and again only once it has
// changed, so a still phone uploads nothing. Lives in one GL context.
class DepthTexture {
public:
    static constexpr int TexelsPerSquare = 3;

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
    std::vector<float> texels_;  // room for the squares while they are laid out
};

}  // namespace Engine::Gles
