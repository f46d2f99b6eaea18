#pragma once

#include "engine/content/Picture.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/gles/GlesTarget.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace Engine::Gles {

// Opaque pictures drawn untinted over whole pixels, each kept at the size it was drawn at in a
// target of its own, so that drawing it there again is a copy of pixels rather than a filtered
// texel for every one: on a GPU that is the CPU (llvmpipe) a full-screen picture filtered costs
// more than the rest of a frame. A picture is known by its address and revision; one not drawn for
// a while is let go. Lives in one GL context.
class ScaledPictures {
public:
    // Below this many pixels a picture is drawn as it is: a copy waits for what was drawn before it.
    static constexpr int MinPixels = 64 * 64;

    // The target holding `picture` scaled to width x height through `filter`; `fresh` says whether
    // it holds the picture's present revision, or is new or stale and must be drawn into.
    struct Found {
        GlesTarget& target;
        bool fresh;
    };
    Found Find(const Picture& picture, int width, int height, ImageFilter filter);

    // Counts a use (one Begin of a target) and lets go of the pictures long unused.
    void NextUse();

private:
    using Key = std::tuple<const Picture*, int, int, ImageFilter>;
    struct Entry {
        std::unique_ptr<GlesTarget> target;
        std::uint64_t revision = 0;
        std::uint64_t lastUse = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t use_ = 0;
};

}  // namespace Engine::Gles
