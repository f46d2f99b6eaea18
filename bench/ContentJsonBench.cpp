// Cost of reading a content file of many objects through the strict content parser (duplicate keys
// and depth checked), against the plain JSON parser reading the same text in the same run. Goal:
// linear in the number of objects, so the ratio stays flat from 10k to 1M objects.
#include "engine/content/ContentJson.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {
namespace {

// A template whose root holds `count` children, each an object with a component object, as a long
// generated list view would be: 2 * count + 1 objects.
std::string ManyChildren(int count) {
    std::string text = R"({"name": "Root", "ui": true, "children": [)";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ",\n";
        text += fmt::format(
            R"({{"name": "Item {}", "active": true, "components": [{{"type": "Text", "text": "{}"}}]}})", i, i * 7);
    }
    return text + "]}";
}

// Times the plain parse of the same text in the same iterations, interleaved, so that the ratio
// survives clock and cache changes. The reported time is the content parser's alone.
void BM_ContentJsonParse(benchmark::State& state) {
    const int children = static_cast<int>(state.range(0));
    const std::string text = ManyChildren(children);

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> contentTime{0}, plainTime{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(ContentJson::Parse(text, "bench.json"));
        const auto end = Clock::now();
        plainTime += middle - start;
        contentTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    const double ratio = contentTime.count() / plainTime.count();
    const double objects = 2.0 * children + 1;
    state.SetComplexityN(static_cast<std::int64_t>(objects));
    state.counters["plain_ms"] = benchmark::Counter(plainTime.count() * 1e3 / state.iterations());
    state.counters["ns_per_object"] = benchmark::Counter(contentTime.count() * 1e9 / state.iterations() / objects);
    state.counters["ratio_to_plain"] = benchmark::Counter(ratio);
    state.SetLabel(fmt::format("content parse = {:.2f} x plain parse", ratio));
}
// 10k, 100k and 1M objects.
BENCHMARK(BM_ContentJsonParse)
    ->Arg(5'000)
    ->Arg(50'000)
    ->Arg(500'000)
    ->UseManualTime()
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
