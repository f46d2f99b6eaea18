/*
 * Keeps a premultiplied GL texture for each picture, keyed by the picture's address and refreshed
 * when its revision changes. Get uploads if needed and stamps the entry with the current use;
 * NextUse advances that count and erases entries left unstamped too long. Stale and Opaque only
 * look, adding no entry.
 */
#include "engine/render/gles/TextureCache.h"

#include "engine/render/PixelBlend.h"

#include <vector>

namespace Engine::Gles {

bool TextureCache::Stale(const Picture& picture) const {
    const auto found = entries_.find(&picture);
    return found == entries_.end() || found->second.revision != picture.Revision();
}

GLuint TextureCache::Get(const Picture& picture) {
    Entry& entry = entries_[&picture];
    // A new entry has no texture, so its first Get always uploads. Without an upload nothing is
    // bound here, so callers cannot count on the texture being bound.
    if (!entry.texture || entry.revision != picture.Revision()) Upload(picture, entry);
    entry.lastUse = use_;
    return entry.texture.Name();
}

// Answers for the revision last uploaded, and false for a picture not held, so call Get first for
// a current answer.
bool TextureCache::Opaque(const Picture& picture) const {
    const auto found = entries_.find(&picture);
    return found != entries_.end() && found->second.opaque;
}

void TextureCache::Upload(const Picture& picture, Entry& entry) {
    std::vector<std::uint32_t> premultiplied(static_cast<std::size_t>(picture.Width()) * picture.Height());
    // Alpha bits survive only if set in all texels; a single alpha below 255 clears some.
    std::uint32_t alphas = 0xFF000000u;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* row = picture.RowWords(y);
        std::uint32_t* out = premultiplied.data() + static_cast<std::size_t>(y) * picture.Width();
        for (int x = 0; x < picture.Width(); ++x) {
            alphas &= row[x];
            out[x] = PixelBlend::Premultiply(row[x]);
        }
    }
    entry.opaque = (alphas >> 24) == 0xFF;
    glActiveTexture(GL_TEXTURE0);
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture, while a
    // changed picture of the same size reuses its own.
    if (!entry.texture || entry.width != picture.Width() || entry.height != picture.Height()) {
        entry.texture = GlTexture::Create();
        glBindTexture(GL_TEXTURE_2D, entry.texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, picture.Width(), picture.Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        entry.width = picture.Width();
        entry.height = picture.Height();
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.texture.Name());
    }
    // Row 0 of the picture is its top: it becomes the texture's first row, t = 0.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
    entry.revision = picture.Revision();
    ++uploads_;
}

void TextureCache::NextUse() {
    ++use_;
    std::erase_if(entries_, [this](const auto& item) { return use_ - item.second.lastUse > KeptUses; });
}

}  // namespace Engine::Gles
