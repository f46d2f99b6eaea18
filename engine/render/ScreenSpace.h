#pragma once

#include "engine/core/Rect.h"

namespace Engine {

// A block of buffer pixels in memory order: columns [x0, x1), rows [row0, row1) counted from the
// top row of the buffer.
struct PixelSpan {
    int x0 = 0;
    int x1 = 0;
    int row0 = 0;
    int row1 = 0;

    bool Empty() const { return x0 >= x1 || row0 >= row1; }
    bool operator==(const PixelSpan&) const = default;
    PixelSpan Intersect(const PixelSpan& other) const;
};

// The one place where callers' screen pixels (x right, y UP from the bottom-left corner) meet the
// buffer's memory rows (row 0 at the top). Every drawer converts through it.
class ScreenSpace {
public:
    ScreenSpace(int width, int height) : width_(width), height_(height) {}

    PixelSpan Full() const { return {0, width_, 0, height_}; }

    // The pixels whose centres lie inside `rect` (left and bottom edges inside, right and top
    // edges outside), clipped to the buffer.
    PixelSpan Cover(const Rect& rect) const;

    // A block `width` x `height` whose top-left pixel touches the screen point (left, top), clipped.
    PixelSpan Block(int left, int top, int width, int height) const;

    // Continuous positions: screen y (up from the bottom edge) to y down from the top edge.
    float ToMemoryY(float screenY) const { return static_cast<float>(height_) - screenY; }
    int ToMemoryRow(int screenTopEdge) const { return height_ - screenTopEdge; }

private:
    int width_;
    int height_;
};

}  // namespace Engine
