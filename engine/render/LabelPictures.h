#pragma once

#include "engine/content/Picture.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/TextAlignment.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A 3D label's text as a picture: white, its alpha the glyphs' coverage, with one transparent
// texel around it so that filtering fades its edges. `min` and `max` are its corners in layout
// pixels (y up, the origin at the label's alignment point). Empty for text without glyphs.
struct LabelPicture {
    Picture image;
    glm::ivec2 min{0};
    glm::ivec2 max{0};
};

// The label pictures drawn lately, so that a label showing the same text at the same pixel size
// is not laid out and rasterised again in every frame (as while the set turns). Keeps the few
// most recently used, at most Capacity of them and, past the one just made, CapacityBytes of
// pixels: a label seen close up is megabytes. Main thread only.
class LabelPictures {
public:
    static constexpr std::size_t Capacity = 16;
    static constexpr std::size_t CapacityBytes = std::size_t{12} << 20;

    explicit LabelPictures(FontLibrary& fonts) : fonts_(fonts) {}

    // Valid until the next call; its image's pixels stay where they are until the next StartPass,
    // as a backend may draw the labels of a pass after the calls that handed them over.
    const LabelPicture& Get(std::string_view text, int pixelSize, UI::TextAlignment alignment);
    // Labels got from now on are kept until the next call, past the bounds if need be.
    void StartPass() { passStart_ = uses_ + 1; }

    // The bytes of pixels kept.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::string text;
        int pixelSize;
        UI::TextAlignment alignment;
        std::uint64_t lastUse;
        LabelPicture picture;
    };

    LabelPicture Make(std::string_view text, int pixelSize, UI::TextAlignment alignment) const;

    FontLibrary& fonts_;
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
    std::uint64_t passStart_ = std::numeric_limits<std::uint64_t>::max();  // the pass's first use
    std::size_t bytes_ = 0;
};

}  // namespace Engine
