#pragma once

#include "engine/content/Rgba8.h"
#include "engine/render/FrameBuffer.h"

#include <ostream>

namespace Engine {

// Reads a picture the way callers of the renderer address it: x right, y up from the bottom.
inline Rgba8 ScreenPixel(const Picture& picture, int x, int yUp) {
    return picture.GetPixel(x, picture.Height() - 1 - yUp);
}
inline Rgba8 ScreenPixel(const FrameBuffer& buffer, int x, int yUp) { return ScreenPixel(buffer.Pixels(), x, yUp); }

inline void PrintTo(const Rgba8& p, std::ostream* out) {
    *out << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}

}  // namespace Engine
