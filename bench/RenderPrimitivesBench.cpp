// Cost of the renderer's 2D primitives on a phone-sized frame, against the cheapest possible frame:
// one clear and one copy of the same buffer. Goal: a representative screen under 6x that baseline.
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/TextRasterizer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>

namespace Engine {
namespace {

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 2340;

// The baseline pass: what any frame costs at least.
void ClearAndCopy(FrameBuffer& frame, FrameBuffer& copy) {
    frame.Clear(Color(0.1f, 0.1f, 0.12f));
    copy.CopyFrom(frame);
    benchmark::DoNotOptimize(copy.Pixels().Bytes().data());
}

// A background picture smaller than the screen, as sprites are, so the blit really scales.
Picture Background() {
    Picture image(720, 1560);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x / 3), static_cast<std::uint8_t>(y / 7),
                            static_cast<std::uint8_t>((x ^ y) & 0xFF), 255});
    return image;
}

// A listing-like screen: full-screen background, twelve translucent rows, each with a title on the
// left and a size on the right. Layouts are rebuilt every frame, the dearest case for text.
class RepresentativeScreen {
public:
    RepresentativeScreen() : background_(Background()), font_(fonts_.Get()) {}

    FrameBuffer& Frame() { return SoftwareBackend::Own(*frame_).Buffer(); }

    void Draw() {
        backend_.Begin(*frame_);
        backend_.Clear(Color::Black());
        backend_.DrawImage(background_, {0, 0, ScreenWidth, ScreenHeight}, {});
        for (int row = 0; row < 12; ++row) {
            const Rect rect{40, ScreenHeight - 200.0f - row * 180.0f, 1000, 160};
            backend_.FillRect(rect, Color(1, 1, 1, 0.8f), 0.9f);
            const Rect inner{rect.x + 32, rect.y, rect.width - 64, rect.height};
            TextRasterizer::Draw(backend_, font_, fmt::format("Vantora QLED Series {}", row + 1),
                                 {.pixelSize = 48, .vertical = VerticalAlign::Middle}, inner, Color(0.1f, 0.1f, 0.1f));
            TextRasterizer::Draw(
                backend_, font_, fmt::format("{}\"", 75 + row * 5),
                {.pixelSize = 40, .horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Middle}, inner,
                Color(0.8f, 0.1f, 0.2f));
        }
    }

private:
    SoftwareBackend backend_;
    std::unique_ptr<DrawTarget> frame_ = backend_.CreateTarget(ScreenWidth, ScreenHeight, TargetDepth::None);
    Picture background_;
    FontLibrary fonts_;
    Font& font_;
};

void BM_ClearAndCopy(benchmark::State& state) {
    FrameBuffer frame(ScreenWidth, ScreenHeight), copy(ScreenWidth, ScreenHeight);
    for (auto _ : state) ClearAndCopy(frame, copy);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(frame.Pixels().Bytes().size()) * 2);
}
BENCHMARK(BM_ClearAndCopy)->Unit(benchmark::kMillisecond);

// Times the baseline in the same iterations, interleaved, so that the ratio survives clock and
// cache changes between benchmarks. The reported time is the screen's alone.
void BM_RepresentativeScreen(benchmark::State& state) {
    RepresentativeScreen screen;
    FrameBuffer& frame = screen.Frame();
    FrameBuffer copy(ScreenWidth, ScreenHeight);
    screen.Draw();  // warms the glyph cache: steady-state frames are what the goal is about
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> screenTime{0}, baselineTime{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        ClearAndCopy(frame, copy);
        const auto middle = Clock::now();
        screen.Draw();
        benchmark::DoNotOptimize(frame.Pixels().Bytes().data());
        const auto end = Clock::now();
        baselineTime += middle - start;
        screenTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    state.counters["clear_copy_ms"] = benchmark::Counter(baselineTime.count() * 1e3 / state.iterations());
    state.counters["x_clear_copy"] = benchmark::Counter(screenTime.count() / baselineTime.count());
    state.SetLabel("goal: x_clear_copy < 6");
}
BENCHMARK(BM_RepresentativeScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
