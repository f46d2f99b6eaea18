/*
 * Ties ids to contents: copy assignment draws a fresh id, while a move carries the old id along
 * with its quads.
 */
#include "engine/render/QuadSet.h"

#include <atomic>
#include <utility>

namespace Engine {

QuadSet& QuadSet::operator=(const QuadSet& other) {
    if (this != &other) {
        quads_ = other.quads_;
        id_ = NextId();
    }
    return *this;
}

QuadSet::QuadSet(QuadSet&& other) noexcept
    : quads_(std::exchange(other.quads_, {})), id_(std::exchange(other.id_, NextId())) {}

QuadSet& QuadSet::operator=(QuadSet&& other) noexcept {
    if (this != &other) {
        quads_ = std::exchange(other.quads_, {});
        id_ = std::exchange(other.id_, NextId());
    }
    return *this;
}

std::uint64_t QuadSet::NextId() {
    static std::atomic<std::uint64_t> last{0};
    // The first id is 1, and the atomic increment keeps ids distinct when sets are made on several
    // threads.
    return ++last;
}

}  // namespace Engine
