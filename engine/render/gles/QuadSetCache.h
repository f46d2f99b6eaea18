#pragma once

#include "engine/render/QuadSet.h"
#include "engine/render/gles/DrawProgram.h"
#include "engine/render/gles/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine::Gles {

// The quad sets drawn lately, each as it was made in GL at its first draw: its pictures packed
// into a few texture pages, premultiplied, each picture in a border of copies of its edge texels
// so that filtering at a quad's edge clamps to its own picture as a texture of its own would; and
// for each page, the triangles of its quads with texture coordinates into it. So a set costs one
// draw per page, and its pictures are uploaded once. A set is known by its Id; one not drawn for a
// while is let go. Lives in one GL context.
class QuadSetCache {
public:
    // The largest side every OpenGL ES 3 device takes.
    static constexpr int PageSide = 2048;

    struct Page {
        GlTexture texture;
        bool opaque = true;                // every texel
        std::vector<DrawVertex> vertices;  // world positions, white
    };

    // The set's pages, made when first asked for (which leaves another texture bound). A picture
    // that does not fit a page with its border is a GlesError naming its size.
    const std::vector<Page>& Get(const QuadSet& set);

    // Counts a use (one Begin of a target) and lets go of the sets long unused.
    void NextUse();

    // Pictures uploaded since the cache was made.
    std::size_t Uploads() const { return uploads_; }

private:
    struct Entry {
        std::vector<Page> pages;
        std::uint64_t lastUse = 0;
    };

    std::vector<Page> Make(const QuadSet& set);

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t use_ = 0;
    std::size_t uploads_ = 0;
};

}  // namespace Engine::Gles
