#include "engine/content/PngCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareBackend.h"
#include "sim/room/RoomPicture.h"
#include "tests/allocation/CountingNew.h"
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

// A texture's read draws it anew each time, so the target it was drawn in is let go with the next
// frame: a capture's colour and depth do not stay for the rest of the run.
class TextureTargetTest : public ::testing::Test, public Engine::Testing::RenderWorld {};

TEST_F(TextureTargetTest, ATexturesTargetGoesWithTheNextFrame) {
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
TEST_F(TextureTargetTest, ATextureReadAsAFileHoldsNoCopyOfThePicture) {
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

}  // namespace
