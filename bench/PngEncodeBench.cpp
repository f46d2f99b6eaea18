// Cost of writing a snapshot: a 1080 x 2340 picture of the living room, as the simulated camera
// shows it, encoded as an RGB PNG, against one clear and one copy of the same buffer. The
// encoder's level and row filter were chosen on this figure and on the files' sizes.
#include "bench/ClearCopyBaseline.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/PngCodec.h"
#include "engine/render/SoftwareBackend.h"
#include "sim/room/CameraPlacement.h"
#include "sim/room/RoomPicture.h"
#include "sim/room/RoomReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace Sim {
namespace {

void BM_PngEncodeRoomPicture(benchmark::State& state) {
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    RoomPicture room(RoomReader::Load("living-room"));
    Engine::SoftwareBackend backend;
    const auto target = backend.CreateTarget(1080, 2340, Engine::TargetDepth::Kept);
    backend.Begin(*target);
    room.Draw(CameraPlacement{}.ToPose(), 64, backend, *target);
    const Engine::Picture& picture = backend.Read(*target);
    std::size_t bytes = 0;
    Engine::Bench::TimeAgainstClearCopy(
        state, picture.Width(), picture.Height(),
        [&] { bytes = Engine::PngCodec::Encode(picture, Engine::PngChannels::Rgb).size(); }, "PNG encoding", 30);
    state.counters["png_bytes"] = benchmark::Counter(static_cast<double>(bytes));
}
BENCHMARK(BM_PngEncodeRoomPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Sim
