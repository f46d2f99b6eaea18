#include "engine/content/PngCodec.h"
#include "engine/content/PngFileWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareBackend.h"
#include "sim/room/RoomPicture.h"
#include "tests/allocation/CountingNew.h"
#include "tests/content/TempFolder.h"
#include "tests/render/RenderWorld.h"
#include "tests/sim/room/RoomTesting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Engine::Testing::LiveBytes;

// What a target of the size holds: premultiplied RGBA colour, and a float depth when it keeps one.
constexpr std::size_t ColourBytes(int width, int height) { return std::size_t(width) * height * 4; }

// Pictures kept for reuse are kept for what the next frame may show, not for every size ever drawn.
TEST(KeptPicturesTest, TheRoomsPictureOfAnotherSizeGoesWhenTheNewSizeIsDrawn) {
    Sim::RoomPicture room(Sim::Testing::TestRoom());
    Engine::SoftwareBackend backend;
    const auto portrait = backend.CreateTarget(400, 800, Engine::TargetDepth::Kept);
    const auto landscape = backend.CreateTarget(800, 400, Engine::TargetDepth::Kept);
    const auto draw = [&](Engine::DrawTarget& target) {
        backend.Begin(target);
        room.Draw(Sim::CameraPlacement{}.ToPose(), 64, backend, target);
    };
    draw(*portrait);
    const std::size_t heldForPortrait = LiveBytes();
    draw(*landscape);
    // The landscape shot is as large as the portrait one was: what is held may not grow by a shot.
    EXPECT_LT(LiveBytes(), heldForPortrait + ColourBytes(400, 800) / 2);
    draw(*portrait);
    EXPECT_LT(LiveBytes(), heldForPortrait + ColourBytes(400, 800) / 2);
}

class RenderedPicturesTest : public ::testing::Test, public Engine::Testing::RenderWorld {};

// A texture's read draws it anew each time, so the target it was drawn in is let go with the next
// frame: a capture's colour and depth do not stay for the rest of the run.

TEST_F(RenderedPicturesTest, ATexturesTargetGoesWithTheNextFrame) {
    constexpr int Width = 300, Height = 600;
    auto texture = std::make_shared<Engine::RenderTexture>(Width, Height);
    scene.CreateObject("Capture").AddComponent<Engine::Camera>().SetTargetTexture(texture);
    render.Snapshot();
    const std::size_t beforeRead = LiveBytes();
    {
        const Engine::Picture read = texture->ReadPixels();
        ASSERT_EQ(read.Width(), Width);
        EXPECT_GE(LiveBytes(), beforeRead + 2 * ColourBytes(Width, Height)) << "the target and the picture read";
    }
    render.Snapshot();
    EXPECT_LT(LiveBytes(), beforeRead + ColourBytes(Width, Height) / 2);
}

// A capture's file is encoded from the drawing itself: beside the texture's target (colour and
// depth) only the file's bytes are held, not a copy of the picture as well.
TEST_F(RenderedPicturesTest, ATextureReadAsAFileHoldsNoCopyOfThePicture) {
    constexpr int Width = 300, Height = 600;
    auto texture = std::make_shared<Engine::RenderTexture>(Width, Height);
    scene.CreateObject("Capture").AddComponent<Engine::Camera>().SetTargetTexture(texture);
    render.Snapshot();
    const std::size_t before = LiveBytes();
    Engine::Testing::RestartPeak();
    const std::vector<std::uint8_t> png = texture->ReadAsPng();
    EXPECT_LT(Engine::Testing::PeakLiveBytes(),
              before + 2 * ColourBytes(Width, Height) + ColourBytes(Width, Height) / 2)
        << "the target's colour and depth, and less than half a picture besides";
    EXPECT_EQ(png, Engine::PngCodec::Encode(texture->ReadPixels(), Engine::PngChannels::Rgb));
}

// A headless phone draws only when something looks: what was drawn at the size the screen had
// before it turned goes with the next frame, not at the next draw, which may be long after.
TEST_F(RenderedPicturesTest, WhatWasDrawnBeforeTheScreenTurnedGoesWithTheNextFrame) {
    screen.width = 400;
    screen.height = 800;
    render.Snapshot();
    render.Snapshot();
    const std::size_t drawn = LiveBytes();
    screen.width = 800;
    screen.height = 400;
    loop.RunFrames(1);
    EXPECT_LT(LiveBytes() + 2 * ColourBytes(400, 800), drawn) << "the screen's colour and depth at least";
    EXPECT_EQ(render.LastFrame().Width(), 0);
    EXPECT_EQ(render.Snapshot().Width(), 800);
}

// A snapshot handed to the writer threads is held as its file stores it until written: an RGB
// file's copy is three bytes a pixel, not the picture's four.
TEST(KeptPicturesTest, ASnapshotBeingWrittenIsHeldAsItsFileStoresIt) {
    constexpr int Width = 1000, Height = 1000;
    const Engine::Picture picture(Width, Height, Engine::Rgba8{10, 20, 30, 255});
    TempFolder folder;
    Engine::PngFileWriter writer(1);
    const std::size_t before = Engine::Testing::AllocatedBytes();
    writer.Write(picture, folder.Path() / "snapshot.png", Engine::PngChannels::Rgb);
    // The writer thread may start on the file meanwhile: zlib's state is under a megabyte.
    EXPECT_LT(Engine::Testing::AllocatedBytes() - before, ColourBytes(Width, Height) - ColourBytes(Width, Height) / 8);
    EXPECT_TRUE(writer.Finish().empty());
    EXPECT_EQ(Engine::PngCodec::ReadFile(folder.Path() / "snapshot.png"), picture);
}

}  // namespace
