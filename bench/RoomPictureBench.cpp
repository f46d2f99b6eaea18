// Cost of the simulated camera's picture of the living room on a 1080 x 2340 screen, with each
// backend, against one clear and one copy of a buffer of that size: with the phone held still
// (the picture of the last pose is copied, as a real camera's is) and with the phone moving (the
// room is drawn afresh each frame). The AR frame's budget is 4 times the baseline, so the still picture must stay near 1.
#include "bench/ClearCopyBaseline.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/render/BackendChoice.h"
#include "sim/room/CameraPlacement.h"
#include "sim/room/RoomPicture.h"
#include "sim/room/RoomReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace Sim {
namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 2340;
constexpr float PortraitFieldOfView = 64;

RoomPicture LivingRoom() {
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    return RoomPicture(RoomReader::Load("living-room"));
}

void BM_RoomPictureBake(benchmark::State& state) {
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    const VirtualRoom room = RoomReader::Load("living-room");
    for (auto _ : state) benchmark::DoNotOptimize(RoomPicture(room));
}
BENCHMARK(BM_RoomPictureBake)->Unit(benchmark::kMillisecond);

// The simulated camera's picture on a screen of a backend of the kind given.
class RoomScreen {
public:
    explicit RoomScreen(Engine::BackendKind kind) : backend_(Engine::MakeBackend(kind)) {}

    void Draw(const Engine::Pose& pose) {
        backend_->Begin(*screen_);
        picture_.Draw(pose, PortraitFieldOfView, *backend_, *screen_);
    }
    Engine::DrawBackend& Backend() { return *backend_; }

private:
    RoomPicture picture_ = LivingRoom();
    std::unique_ptr<Engine::DrawBackend> backend_;
    std::unique_ptr<Engine::DrawTarget> screen_ =
        backend_->CreateTarget(ScreenWidth, ScreenHeight, Engine::TargetDepth::Kept);
};

std::unique_ptr<RoomScreen> ScreenOrSkipped(benchmark::State& state, Engine::BackendKind kind) {
    return Engine::Bench::MadeOrSkipped(state, [kind] { return std::make_unique<RoomScreen>(kind); });
}

void BM_RoomPictureStill(benchmark::State& state, Engine::BackendKind kind) {
    const auto screen = ScreenOrSkipped(state, kind);
    if (!screen) return;
    const Engine::Pose pose = CameraPlacement{}.ToPose();
    Engine::Bench::TimeAgainstClearCopy(
        state, ScreenWidth, ScreenHeight, screen->Backend(), [&] { screen->Draw(pose); }, "still picture", 4);
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_RoomPictureStill);

void BM_RoomPictureMoving(benchmark::State& state, Engine::BackendKind kind) {
    const auto screen = ScreenOrSkipped(state, kind);
    if (!screen) return;
    CameraPlacement placement{{-2.2f, 1.5f, -2.6f}, 38, 12, 0};
    Engine::Bench::TimeAgainstClearCopy(
        state, ScreenWidth, ScreenHeight, screen->Backend(),
        [&] {
            placement.yaw += 0.5f;  // a slow pan: a new picture every frame
            screen->Draw(placement.ToPose());
        },
        "moving picture", 4);
}
VANTORA_BENCHMARK_EACH_BACKEND(BM_RoomPictureMoving);

}  // namespace
}  // namespace Sim
