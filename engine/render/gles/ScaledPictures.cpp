/*
 * Keeps one render target per picture address, size and filter, and tells the caller whether its
 * pixels are still current.
 */
#include "engine/render/gles/ScaledPictures.h"

#include "engine/render/gles/TextureCache.h"

namespace Engine::Gles {

ScaledPictures::Found ScaledPictures::Find(const Picture& picture, int width, int height, ImageFilter filter) {
    Entry& entry = entries_[{&picture, width, height, filter}];
    entry.lastUse = use_;
    const bool fresh = entry.target && entry.revision == picture.Revision();
    if (!entry.target) entry.target = std::make_unique<GlesTarget>(width, height, TargetDepth::None);
    // Recorded before anything is drawn: a caller told `fresh` is false must draw now, as the next
    // Find will report true.
    entry.revision = picture.Revision();
    return {*entry.target, fresh};
}

void ScaledPictures::NextUse() {
    ++use_;
    std::erase_if(entries_, [this](const auto& item) { return use_ - item.second.lastUse > TextureCache::KeptUses; });
}

}  // namespace Engine::Gles
