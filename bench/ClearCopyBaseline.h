#pragma once

// The cheapest possible frame, one clear and one copy of a screen-sized buffer in memory, as the
// baseline that frame benchmarks report against, whichever backend draws the frame. It is timed in
// the same iterations as the frame, interleaved, so that the ratio survives clock and cache
// changes between benchmarks.

#include "engine/core/Color.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/FrameBuffer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string_view>

namespace Engine::Bench {

// The goal of a frame benchmark, as a ratio to the baseline, for each backend.
struct Goals {
    double software;
    double gles;

    double For(BackendKind kind) const { return kind == BackendKind::Gles ? gles : software; }
};

// Times `drawFrame()` against the baseline on buffers of the given size for the state's
// iterations. The reported time is the frame's alone; the counters give the baseline's time and
// the ratio, and the label the ratio against `goal`.
template <class DrawFrame>
void TimeAgainstClearCopy(benchmark::State& state, int width, int height, DrawFrame&& drawFrame, std::string_view what,
                          double goal) {
    FrameBuffer frame(width, height);
    FrameBuffer copy(width, height);
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> frameTime{0}, baselineTime{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.Clear(Color(0.1f, 0.1f, 0.12f));
        copy.CopyFrom(frame);
        benchmark::DoNotOptimize(copy.Pixels().Bytes().data());
        const auto middle = Clock::now();
        drawFrame();
        const auto end = Clock::now();
        baselineTime += middle - start;
        frameTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    const double ratio = frameTime.count() / baselineTime.count();
    state.counters["clear_copy_ms"] = benchmark::Counter(baselineTime.count() * 1e3 / state.iterations());
    state.counters["ratio_to_clear_copy"] = benchmark::Counter(ratio);
    state.SetLabel(fmt::format("{} = {:.2f} x clear-and-copy (goal < {})", what, ratio, goal));
}

// The same for a frame drawn through `backend`, which is waited for after each frame
// (DrawBackend::Finish): a frame costs what it costs until it could be shown.
template <class DrawFrame>
void TimeAgainstClearCopy(benchmark::State& state, int width, int height, DrawBackend& backend, DrawFrame&& drawFrame,
                          std::string_view what, double goal) {
    TimeAgainstClearCopy(
        state, width, height,
        [&] {
            drawFrame();
            backend.Finish();
        },
        fmt::format("{}: {}", backend.Name(), what), goal);
}

// What `make()` returns (a pointer), or null with the benchmark marked skipped, naming what is
// missing, when the backend it draws through cannot be made here.
template <class Make>
auto MadeOrSkipped(benchmark::State& state, Make&& make) -> decltype(make()) {
    try {
        return make();
    } catch (const BackendUnavailableError& missing) {
        state.SkipWithError(missing.what());
        return nullptr;
    }
}

}  // namespace Engine::Bench

// Registers a frame benchmark `function(state, kind)` once for each backend, side by side in one
// run: function/software and function/gles.
#define VANTORA_BENCHMARK_EACH_BACKEND(function)                           \
    BENCHMARK_CAPTURE(function, software, ::Engine::BackendKind::Software) \
        ->UseManualTime()                                                  \
        ->Unit(benchmark::kMillisecond);                                   \
    BENCHMARK_CAPTURE(function, gles, ::Engine::BackendKind::Gles)->UseManualTime()->Unit(benchmark::kMillisecond)

// The same for `function(state, kind, ARGUMENTS...)`, as function/NAME/software and function/NAME/gles.
#define VANTORA_BENCHMARK_EACH_BACKEND_CAPTURE(function, name, ...)                      \
    BENCHMARK_CAPTURE(function, name/software, ::Engine::BackendKind::Software, __VA_ARGS__) \
        ->UseManualTime()                                                                \
        ->Unit(benchmark::kMillisecond);                                                 \
    BENCHMARK_CAPTURE(function, name/gles, ::Engine::BackendKind::Gles, __VA_ARGS__)         \
        ->UseManualTime()                                                                \
        ->Unit(benchmark::kMillisecond)
