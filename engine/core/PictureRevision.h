#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Engine {

// Counts the changes that can alter what the screen shows: whatever moves, shows or hides an
// object or a rectangle, and the look of what draws (colours, pictures, texts, alpha, 3D shapes,
// cameras). A window presenting the frame buffer draws again only once the count has moved, so
// an app showing a still page costs next to nothing. Main thread only.
class PictureRevision {
public:
    static std::uint64_t Current() { return current_; }
    static void Advance() { ++current_; }

    // Sets `field` and counts a change when the value differs.
    template <class T>
    static void Assign(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        Advance();
    }

private:
    static inline std::uint64_t current_ = 0;
};

}  // namespace Engine
