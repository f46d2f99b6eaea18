#pragma once

#include <cstdint>

namespace Engine {

// Counts the changes that can move a UI rectangle: a rect transform's placement, the activation,
// parent, sibling order and components of objects that may hold rectangles, and the settings of
// the layout components. The layout pass runs again only once the count has moved. Main thread
// only.
class LayoutRevision {
public:
    static std::uint64_t Current() { return current_; }
    static void Advance() { ++current_; }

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
