#pragma once

#include "engine/content/Picture.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>

namespace Engine::Testing {

// How many different colours the picture holds, counted up to `enough`.
inline std::size_t PictureColours(const Picture& picture,
                                  std::size_t enough = std::numeric_limits<std::size_t>::max()) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < picture.Height() && seen.size() < enough; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint8_t* p = picture.Row(y) + 4 * x;
            seen.insert(p[0] | p[1] << 8 | p[2] << 16);
        }
    }
    return seen.size();
}

}  // namespace Engine::Testing
