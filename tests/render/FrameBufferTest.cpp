/*
 * Checks that a frame buffer keeps its colour and optional depth planes in step through clearing,
 * copying and resizing, and that a copy between different sizes throws.
 */
#include "engine/render/FrameBuffer.h"

#include "engine/core/Errors.h"
#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

TEST(FrameBufferTest, ClearFillsEveryPixelAndDepth) {
    FrameBuffer buffer(5, 3, FrameBuffer::Depth::Float);
    // The 0.5 channel becomes 127.5 on the byte scale and is expected to round up to 128.
    buffer.Clear({1.0f, 0.5f, 0.0f, 1.0f});
    buffer.ClearDepth(0.25f);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(ScreenPixel(buffer, x, y), (Rgba8{255, 128, 0, 255}));
    ASSERT_EQ(buffer.DepthValues().size(), 15u);
    EXPECT_TRUE(std::ranges::all_of(buffer.DepthValues(), [](float d) { return d == 0.25f; }));
}

TEST(FrameBufferTest, CopyFromTakesColourAndDepth) {
    FrameBuffer source(4, 4, FrameBuffer::Depth::Float);
    source.Clear(Color::Black());
    source.Pixels().SetPixel(3, 0, {9, 8, 7, 255});
    source.DepthValues()[5] = 0.5f;
    FrameBuffer target(4, 4, FrameBuffer::Depth::Float);
    // Filled unlike the source, so the equality below can come only from the copy.
    target.Clear(Color::White());

    target.CopyFrom(source);
    EXPECT_EQ(target.Pixels(), source.Pixels());
    EXPECT_EQ(target.DepthValues()[5], 0.5f);
}

TEST(FrameBufferTest, CopyFromABufferOfAnotherSizeIsRefused) {
    FrameBuffer target(4, 4);
    EXPECT_THROW(target.CopyFrom(FrameBuffer(4, 5)), ArgumentError);
}

TEST(FrameBufferTest, ResizeGivesAClearedBufferOfTheNewSize) {
    FrameBuffer buffer(4, 2, FrameBuffer::Depth::Float);
    buffer.Clear(Color::White());
    buffer.ClearDepth(0.0f);
    // Both sizes hold 8 pixels, so an unchanged count must not be taken for nothing to do: the
    // white and the 0 depth have to give way to transparent black and depth 1.
    buffer.Resize(2, 4);
    EXPECT_EQ(buffer.Width(), 2);
    EXPECT_EQ(buffer.Height(), 4);
    EXPECT_EQ(ScreenPixel(buffer, 1, 3), (Rgba8{0, 0, 0, 0}));
    ASSERT_EQ(buffer.DepthValues().size(), 8u);
    EXPECT_EQ(buffer.DepthValues()[7], 1.0f);
}

TEST(FrameBufferTest, BufferWithoutDepthHasNoDepthValues) {
    FrameBuffer buffer(4, 4);
    EXPECT_FALSE(buffer.HasDepth());
    EXPECT_TRUE(buffer.DepthValues().empty());
}

}  // namespace
}  // namespace Engine
