#pragma once

#include "engine/content/Picture.h"
#include "engine/render/gles/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Engine::Gles {

// The GL textures of the pictures drawn lately, premultiplied as the targets keep colour, so that
// filtering does not darken transparent edges; how they are filtered is the sampler's business. A picture is known again by its address and
// revision: it is uploaded when first drawn and again only once its pixels have changed. A texture
// not drawn for a while is let go, as the picture may be gone. Lives in one GL context.
class TextureCache {
public:
    // Uses that a texture may go without before it is let go (a use is one Begin of a target).
    static constexpr std::uint64_t KeptUses = 240;

    // Whether the picture would be uploaded by Get: new, or changed since.
    bool Stale(const Picture& picture) const;
    // The picture's texture, uploaded first if stale (which leaves another texture bound).
    GLuint Get(const Picture& picture);
    // Whether every texel of the picture, as last got, is opaque.
    bool Opaque(const Picture& picture) const;

    // Counts a use of the textures and lets go of those long unused.
    void NextUse();

    // Pictures uploaded since the cache was made: a frame that changes nothing adds none.
    std::size_t Uploads() const { return uploads_; }

private:
    struct Entry {
        GlTexture texture;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uint64_t lastUse = 0;
    };

    void Upload(const Picture& picture, Entry& entry);

    std::unordered_map<const Picture*, Entry> entries_;
    std::uint64_t use_ = 0;
    std::size_t uploads_ = 0;
};

}  // namespace Engine::Gles
