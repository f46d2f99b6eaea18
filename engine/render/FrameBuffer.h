#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"

#include <span>
#include <vector>

namespace Engine {

// The picture the renderer draws into: the screen, or a render texture. RGBA8 colour in a Picture
// (row 0 is the top row) and, when asked for, one float depth per pixel in the same row order
// (0 nearest, 1 farthest). Colour is kept premultiplied by alpha; the screen is opaque, where that
// is the same as plain RGBA.
class FrameBuffer {
public:
    enum class Depth { None, Float };

    FrameBuffer(int width, int height, Depth depth = Depth::None);

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    bool HasDepth() const { return hasDepth_; }

    Picture& Pixels() { return pixels_; }
    const Picture& Pixels() const { return pixels_; }
    // Empty when the buffer has no depth.
    std::span<float> DepthValues() { return depth_; }
    std::span<const float> DepthValues() const { return depth_; }

    // Called when the screen turns or a render texture changes size; the new content is cleared
    // to transparent black and depth 1.
    void Resize(int width, int height);

    // The renderer calls these at the start of each frame, on the main thread.
    void Clear(const Color& color);
    void ClearDepth(float depth = 1.0f);

    // Copies colour (and depth where both have it) from a buffer of the same size; screen capture
    // and render-texture reads use it. A size mismatch is an ArgumentError.
    void CopyFrom(const FrameBuffer& source);

private:
    Picture pixels_;
    bool hasDepth_;
    std::vector<float> depth_;
};

}  // namespace Engine
