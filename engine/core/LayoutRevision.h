#pragma once

#include "engine/core/PictureRevision.h"

#include <cstdint>

namespace Engine {

// Counts the changes that can move a UI rectangle: a rect transform's placement, the activation,
// parent, sibling order and components of objects that may hold rectangles, and the settings of
// the layout components. The layout pass runs again only once the count has moved. Main thread
// only. What moves a rectangle changes the picture too, so each change also advances the
// PictureRevision.
class LayoutRevision {
public:
    static std::uint64_t Current() { return current_; }
    static void Advance() {
        ++current_;
        PictureRevision::Advance();
    }

    // Sets `field` and counts a change when the value differs.
    template <class T>
    static void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Advance();
    }

private:
    static inline std::uint64_t current_ = 0;
};

}  // namespace Engine
