/*
 * Sizes, clears and copies a colour picture and its optional depth values, with Resize setting
 * both together so that their pixel counts agree.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace Engine {

// hasDepth_ must be set before Resize runs, which reads it to size depth_.
FrameBuffer::FrameBuffer(int width, int height, Depth depth) : hasDepth_(depth == Depth::Float) {
    Resize(width, height);
}

void FrameBuffer::Resize(int width, int height) {
    pixels_ = Picture(width, height);
    // Four bytes make a pixel, so a 640x480 picture of 1228800 bytes gets 307200 depths. Without
    // depth the vector is empty and ClearDepth changes nothing.
    depth_.assign(hasDepth_ ? pixels_.Bytes().size() / 4 : 0, 1.0f);
}

void FrameBuffer::Clear(const Color& color) { pixels_.Fill(Rgba8::FromColor(color)); }

void FrameBuffer::ClearDepth(float depth) { std::fill(depth_.begin(), depth_.end(), depth); }

void FrameBuffer::CopyFrom(const FrameBuffer& source) {
    if (source.Width() != Width() || source.Height() != Height()) {
        throw ArgumentError(fmt::format("FrameBuffer::CopyFrom: source is {}x{}, target is {}x{}", source.Width(),
                                        source.Height(), Width(), Height()));
    }
    const auto from = source.pixels_.Bytes();
    std::memcpy(pixels_.Bytes().data(), from.data(), from.size());
    if (hasDepth_ && source.hasDepth_) std::copy(source.depth_.begin(), source.depth_.end(), depth_.begin());
}

}  // namespace Engine
