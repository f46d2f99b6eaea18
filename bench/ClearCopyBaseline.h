#pragma once

// The cheapest possible frame, one clear and one copy of a screen-sized buffer, as the baseline
// that frame benchmarks report against. It is timed in the same iterations as the frame,
// interleaved, so that the ratio survives clock and cache changes between benchmarks.

#include "engine/core/Color.h"
#include "engine/render/FrameBuffer.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <string_view>

namespace Engine::Bench {

// Times `drawFrame(frame)` against the baseline on a buffer of `frame`'s size for the state's
// iterations. The reported time is the frame's alone; the counters give the baseline's time and
// the ratio, and the label the ratio against `goal`.
template <class DrawFrame>
void TimeAgainstClearCopy(benchmark::State& state, FrameBuffer& frame, DrawFrame&& drawFrame, std::string_view what,
                          double goal) {
    FrameBuffer copy(frame.Width(), frame.Height());
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> frameTime{0}, baselineTime{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.Clear(Color(0.1f, 0.1f, 0.12f));
        copy.CopyFrom(frame);
        benchmark::DoNotOptimize(copy.Pixels().Bytes().data());
        const auto middle = Clock::now();
        drawFrame(frame);
        benchmark::DoNotOptimize(frame.Pixels().Bytes().data());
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

}  // namespace Engine::Bench
