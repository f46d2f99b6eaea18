/*
 * Packs glyph coverage into texture pages and remembers each place by the glyph's address. Find()
 * answers from the map, or has Pack() reserve room and then uploads the texels there. Pack() tries
 * just the newest page, so room left on earlier ones stays empty until Trim() drops them all.
 */
#include "engine/render/gles/GlyphAtlas.h"

#include "engine/render/Font.h"
#include "engine/render/gles/GlesError.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine::Gles {
namespace {

// One texel between glyphs, so that nothing of a neighbour shows at an edge.
constexpr int Gap = 1;

}  // namespace

GlyphAtlas::Place GlyphAtlas::Find(const Glyph& glyph) {
    if (auto found = places_.find(&glyph); found != places_.end()) return found->second;
    const Place place = Pack(glyph);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, place.page);
    // Coverage rows are packed without padding: at an alignment of 4, a glyph 5 texels wide would
    // be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, glyph.width, glyph.height, GL_RED, GL_UNSIGNED_BYTE,
                    glyph.coverage.data());
    places_.emplace(&glyph, place);
    return place;
}

GlyphAtlas::Place GlyphAtlas::Pack(const Glyph& glyph) {
    if (glyph.width > PageSide || glyph.height > PageSide) {
        throw GlesError(fmt::format("GlyphAtlas: a {}x{} glyph is larger than a {}-texel page", glyph.width,
                                    glyph.height, PageSide));
    }
    if (!pages_.empty()) {
        Page& page = pages_.back();
        // With shelfX at 1010, a glyph 20 wide would end at 1030, past 1024, so a shelf opens
        // below; an 18-high shelf at row 0 puts it at row 19.
        if (page.shelfX + glyph.width > PageSide) {
            page.shelfY += page.shelfHeight + Gap;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        if (page.shelfY + glyph.height <= PageSide) {
            const Place place{page.texture.Name(), page.shelfX, page.shelfY};
            page.shelfX += glyph.width + Gap;
            page.shelfHeight = std::max(page.shelfHeight, glyph.height);
            return place;
        }
    }
    Page& page = pages_.emplace_back();
    page.texture = GlTexture::Create();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, page.texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, PageSide, PageSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    page.shelfX = glyph.width + Gap;
    page.shelfHeight = glyph.height;
    return {page.texture.Name(), 0, 0};
}

void GlyphAtlas::Trim() {
    if (pages_.size() <= MaxPages) return;
    // Places name textures of the pages, so both go together.
    places_.clear();
    pages_.clear();
}

}  // namespace Engine::Gles
