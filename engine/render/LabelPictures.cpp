/*
 * Rasterises label text into white pictures with the glyphs' coverage as alpha, and keeps recent
 * ones for reuse. Get searches by text, size and alignment, and on a miss calls Make, then evicts
 * the least recently used entries before storing the result.
 */
#include "engine/render/LabelPictures.h"

#include "engine/render/AlignedTextStyle.h"
#include "engine/render/TextLayout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

const LabelPicture& LabelPictures::Get(std::string_view text, int pixelSize, UI::TextAlignment alignment) {
    // Serves as the clock for lastUse: if it stands at 40 when StartPass runs, uses from 41 on
    // belong to the new pass.
    ++uses_;
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.pixelSize == pixelSize && entry.alignment == alignment && entry.text == text;
    });
    if (found != entries_.end()) {
        found->lastUse = uses_;
        return found->picture;
    }
    LabelPicture made = Make(text, pixelSize, alignment);
    const std::size_t size = made.image.Bytes().size();
    while (!entries_.empty() && (entries_.size() >= Capacity || bytes_ + size > CapacityBytes)) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        // If even the oldest entry belongs to this pass, all do, so the cache grows past its
        // bounds instead.
        if (oldest->lastUse >= passStart_) break;  // in use in this pass: the backend may draw it still
        bytes_ -= oldest->picture.image.Bytes().size();
        entries_.erase(oldest);
    }
    bytes_ += size;
    return entries_.emplace_back(Entry{std::string(text), pixelSize, alignment, uses_, std::move(made)}).picture;
}

LabelPicture LabelPictures::Make(std::string_view text, int pixelSize, UI::TextAlignment alignment) const {
    const TextLayout layout(fonts_.Get(), text, AlignedTextStyle(alignment, pixelSize, false), Rect{});
    // Without glyphs the corners below would keep their extreme starting values and give a
    // meaningless size.
    if (layout.Glyphs().empty()) return {};
    LabelPicture label{{}, glm::ivec2(std::numeric_limits<int>::max()), glm::ivec2(std::numeric_limits<int>::min())};
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const int left = placed.x + placed.glyph->left, top = placed.baseline + placed.glyph->top;
        label.min = glm::min(label.min, glm::ivec2(left, top - placed.glyph->height));
        label.max = glm::max(label.max, glm::ivec2(left + placed.glyph->width, top));
    }
    // A 5 x 10 glyph with its left at 11 and top at 8 spans (11, -2) to (16, 8). The margin makes
    // that (10, -3) to (17, 9), a 7 x 12 picture with the glyph starting at column 1, row 1.
    label.min -= 1;
    label.max += 1;
    label.image = Picture(label.max.x - label.min.x, label.max.y - label.min.y, Rgba8{255, 255, 255, 0});
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Glyph& glyph = *placed.glyph;
        const int column0 = placed.x + glyph.left - label.min.x, row0 = label.max.y - (placed.baseline + glyph.top);
        for (int row = 0; row < glyph.height; ++row) {
            std::uint8_t* pixel = label.image.Row(row0 + row) + column0 * 4;
            const std::uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
            // The larger alpha wins, so where glyph boxes overlap, one glyph's empty pixels do not
            // erase another's.
            for (int x = 0; x < glyph.width; ++x) pixel[x * 4 + 3] = std::max(pixel[x * 4 + 3], coverage[x]);
        }
    }
    return label;
}

}  // namespace Engine
