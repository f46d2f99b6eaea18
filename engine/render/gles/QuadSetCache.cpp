/*
 * Turns a quad set into texture pages and ready triangles on first request, and hands back the
 * stored result afterwards. Get looks the set up by its Id and calls Make on a miss; Make pads
 * each picture through Bordered, lets ShelfPacker place them all, creates the page textures at the
 * sizes the packer ended with, then uploads the pictures and builds vertices quad by quad. Get
 * stamps entries with the use counter that NextUse advances, and NextUse erases those whose stamp
 * has fallen too far behind. Making a set needs the GL context current.
 */
#include "engine/render/gles/QuadSetCache.h"

#include "engine/render/PixelBlend.h"
#include "engine/render/gles/GlesError.h"
#include "engine/render/gles/TextureCache.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <numeric>

namespace Engine::Gles {
namespace {

// Texels of border around each picture.
constexpr int Border = 1;

// A picture's premultiplied texels inside its border; an empty picture is one white texel, which
// shades as no texture does.
struct BorderedTexels {
    int width;
    int height;
    std::vector<std::uint32_t> texels;
    // True when each source texel has alpha 255; decided before premultiplying and carried on to
    // the page.
    bool opaque;
};

BorderedTexels Bordered(const Picture& picture) {
    if (picture.Empty()) {
        // One white texel with its border is 3 x 3, hence nine words.
        return {1 + 2 * Border, 1 + 2 * Border, std::vector<std::uint32_t>(9, 0xFFFFFFFFu), true};
    }
    const int width = picture.Width(), height = picture.Height();
    BorderedTexels out{width + 2 * Border, height + 2 * Border, {}, true};
    out.texels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // ANDing the words keeps an alpha bit only if all texels have it, so one alpha of 0x80 turns
    // the top byte from 0xFF to 0x80 and the picture counts as not opaque.
    std::uint32_t alphas = 0xFF000000u;
    for (int row = 0; row < out.height; ++row) {
        // Clamping makes the border: with a height of 2, output rows 0 to 3 read source rows 0, 0,
        // 1, 1. Columns do the same, so corners are filled too.
        const std::uint32_t* source = picture.RowWords(std::clamp(row - Border, 0, height - 1));
        std::uint32_t* texel = out.texels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width);
        for (int column = 0; column < out.width; ++column) {
            const std::uint32_t word = source[std::clamp(column - Border, 0, width - 1)];
            alphas &= word;
            texel[column] = PixelBlend::Premultiply(word);
        }
    }
    out.opaque = (alphas >> 24) == 0xFF;
    return out;
}

// Where a bordered picture lies: its page and its top-left texel there.
struct Placement {
    std::size_t page = 0;
    int x = 0;
    int y = 0;
};

// Shelves of pictures, tallest first, filling a page before the next: the sizes given are the
// bordered pictures', the pages' sizes the room they take.
class ShelfPacker {
public:
    // Works on indices, so placements come back in the order of `sizes` although pictures are
    // placed tallest first. The stable sort keeps equal heights in their given order.
    std::vector<Placement> Pack(const std::vector<glm::ivec2>& sizes) {
        std::vector<std::size_t> order(sizes.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return sizes[a].y > sizes[b].y; });
        std::vector<Placement> placements(sizes.size());
        for (const std::size_t index : order) placements[index] = Place(sizes[index]);
        return placements;
    }
    const std::vector<glm::ivec2>& PageSizes() const { return pageSizes_; }

private:
    // Takes pictures in Pack's order. As none is taller than the one that opened its shelf, a
    // picture joining a shelf always fits the page's height, and a new page starts only along with
    // a new shelf.
    Placement Place(glm::ivec2 size) {
        if (size.x > QuadSetCache::PageSide || size.y > QuadSetCache::PageSide) {
            throw GlesError(fmt::format("QuadSetCache: a {}x{} picture does not fit a {}-texel page with its border",
                                        size.x - 2 * Border, size.y - 2 * Border, QuadSetCache::PageSide));
        }
        // The shelf is closed before the page is checked, since the new shelf's top decides
        // whether the page still has room. At shelfX_ 2000, a width of 60 passes 2048 and moves
        // down.
        if (shelfX_ + size.x > QuadSetCache::PageSide) {
            shelfY_ += shelfHeight_;
            shelfX_ = shelfHeight_ = 0;
        }
        if (pageSizes_.empty() || shelfY_ + size.y > QuadSetCache::PageSide) {
            pageSizes_.emplace_back(0, 0);
            shelfX_ = shelfY_ = shelfHeight_ = 0;
        }
        const Placement placement{pageSizes_.size() - 1, shelfX_, shelfY_};
        shelfX_ += size.x;
        shelfHeight_ = std::max(shelfHeight_, size.y);
        glm::ivec2& page = pageSizes_.back();
        // Pages grow only to what is used: 100x50 followed by 60x40 gives a page of 160x50.
        page = glm::max(page, glm::ivec2(shelfX_, shelfY_ + size.y));
        return placement;
    }

    std::vector<glm::ivec2> pageSizes_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace

const std::vector<QuadSetCache::Page>& QuadSetCache::Get(const QuadSet& set) {
    auto found = entries_.find(set.Id());
    // Make runs before the entry is added, so a set that throws leaves nothing behind and is tried
    // again next time. The reference returned holds until NextUse erases the entry.
    if (found == entries_.end()) found = entries_.emplace(set.Id(), Entry{Make(set), 0}).first;
    found->second.lastUse = use_;
    return found->second.pages;
}

std::vector<QuadSetCache::Page> QuadSetCache::Make(const QuadSet& set) {
    const std::vector<PicturedQuad>& quads = set.Quads();
    std::vector<BorderedTexels> pictures;
    std::vector<glm::ivec2> sizes;
    // Each quad gets its own bordered copy, even where several show the same picture, so index q
    // serves quads, pictures, sizes and placements alike.
    for (const PicturedQuad& quad : quads) {
        pictures.push_back(Bordered(quad.picture));
        sizes.emplace_back(pictures.back().width, pictures.back().height);
    }
    ShelfPacker packer;
    const std::vector<Placement> placements = packer.Pack(sizes);

    // Textures are created after packing because their storage is fixed in size once allocated. An
    // empty set yields no pages.
    std::vector<Page> pages(packer.PageSizes().size());
    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const glm::ivec2 size = packer.PageSizes()[i];
        pages[i].texture = GlTexture::Create();
        glBindTexture(GL_TEXTURE_2D, pages[i].texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    // The corners' shares of the picture, (0, 0) its bottom-left, and the two triangles DrawQuad
    // makes of them.
    static constexpr std::array<glm::vec2, 4> Uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    // Corners 0, 1, 2 and 0, 2, 3 share the diagonal from 0 to 2; each quad thus adds six
    // vertices.
    static constexpr std::array<int, 6> Turning{0, 1, 2, 0, 2, 3};
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const BorderedTexels& picture = pictures[q];
        const Placement& placement = placements[q];
        Page& page = pages[placement.page];
        // Bound anew for each quad, as packing by height can put neighbouring quads on different
        // pages.
        glBindTexture(GL_TEXTURE_2D, page.texture.Name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, placement.x, placement.y, picture.width, picture.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, picture.texels.data());
        ++uploads_;
        // One translucent picture makes the whole page count as translucent. Gaps between pictures
        // are left out of this, as no quad's coordinates reach them.
        page.opaque = page.opaque && picture.opaque;
        const glm::vec2 pageSize(packer.PageSizes()[placement.page]);
        // Coordinates span the picture without its border. A 4x2 picture placed at (10, 0) on a
        // 16x8 page has its inside at (11, 1), so its bottom-left corner is texel (11, 3), or
        // (0.6875, 0.375) of the page.
        const glm::vec2 origin = glm::vec2(placement.x + Border, placement.y + Border);
        const glm::vec2 inside(picture.width - 2 * Border, picture.height - 2 * Border);
        for (const int corner : Turning) {
            const glm::vec3& position = quads[q].corners[static_cast<std::size_t>(corner)];
            const glm::vec2 uv = Uv[static_cast<std::size_t>(corner)];
            // Texture rows run top first: the picture's bottom (v = 0) is its last row.
            const glm::vec2 texel = origin + glm::vec2(uv.x, 1.0f - uv.y) * inside;
            page.vertices.push_back({position.x, position.y, position.z, texel.x / pageSize.x, texel.y / pageSize.y,
                                     1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    return pages;
}

void QuadSetCache::NextUse() {
    ++use_;
    // lastUse never exceeds use_, so the unsigned difference cannot wrap.
    std::erase_if(entries_, [this](const auto& item) { return use_ - item.second.lastUse > TextureCache::KeptUses; });
}

}  // namespace Engine::Gles
