#include "engine/render/ScreenSpace.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// First pixel index whose centre (index + 0.5) is at or past `edge`, kept within 0..limit even for
// huge or NaN edges.
int FirstCentreAtOrAfter(float edge, int limit) {
    const double index = std::ceil(static_cast<double>(edge) - 0.5);
    if (!(index > 0)) return 0;
    return index >= limit ? limit : static_cast<int>(index);
}

}  // namespace

PixelSpan PixelSpan::Intersect(const PixelSpan& other) const {
    return {std::max(x0, other.x0), std::min(x1, other.x1), std::max(row0, other.row0), std::min(row1, other.row1)};
}

PixelSpan ScreenSpace::Cover(const Rect& rect) const {
    const int screenRow0 = FirstCentreAtOrAfter(rect.YMin(), height_);
    const int screenRow1 = FirstCentreAtOrAfter(rect.YMax(), height_);
    return {FirstCentreAtOrAfter(rect.XMin(), width_), FirstCentreAtOrAfter(rect.XMax(), width_), height_ - screenRow1,
            height_ - screenRow0};
}

PixelSpan ScreenSpace::Block(int left, int top, int width, int height) const {
    const int row0 = ToMemoryRow(top);
    return PixelSpan{left, left + width, row0, row0 + height}.Intersect(Full());
}

}  // namespace Engine
