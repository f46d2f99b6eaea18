#pragma once

#include "engine/render/gles/GlObject.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {
struct Glyph;
}

namespace Engine::Gles {

// The coverage of the glyphs drawn, packed into single-channel texture pages in rows (shelves), so
// that text draws from a few textures uploaded a glyph at a time, once. A glyph is known by its
// address (glyphs live as long as their font and never change). Lives in one GL context.
class GlyphAtlas {
public:
    static constexpr int PageSide = 1024;
    // Past this many pages the atlas starts again empty at the next Trim().
    static constexpr std::size_t MaxPages = 8;

    // Where a glyph lies: its page's texture and its top-left texel, rows top first.
    struct Place {
        GLuint page = 0;
        int x = 0;
        int y = 0;
    };

    // The glyph's place, uploading it on first use. A glyph wider or taller than a page is a GlesError.
    Place Find(const Glyph& glyph);

    // Starts again empty when it has grown past MaxPages; only between draws that use it.
    void Trim();

private:
    struct Page {
        GlTexture texture;
        int shelfY = 0;       // the open shelf's top row
        int shelfHeight = 0;  // its height so far
        int shelfX = 0;       // the next free column on it
    };

    Place Pack(const Glyph& glyph);

    std::vector<Page> pages_;
    std::unordered_map<const Glyph*, Place> places_;
};

}  // namespace Engine::Gles
