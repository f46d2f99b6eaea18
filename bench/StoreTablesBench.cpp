// What a scene load spends on the store tables: the availability table read from its text and
// indexed with the store list, as the location service does when it wakes. Two shapes that once
// grew past linear: a long availability table of series each sold by a chain of its own, and a
// large store list whose table also names chains that have no stores. Each is timed at two sizes,
// or with and without the extra rows, in the same run; the counters give the ratio.
#include "stores/AvailabilityByStore.h"
#include "stores/Location.h"
#include "stores/SeriesAvailability.h"
#include "stores/StoreIndex.h"
#include "stores/TableRows.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// `count` stores of twelve chains, scattered over North America.
std::vector<Location> Stores(std::size_t count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_real_distribution<float> latitude(25, 60);
    std::uniform_real_distribution<float> longitude(-130, -55);
    std::vector<Location> stores(count);
    for (std::size_t i = 0; i < count; ++i) {
        stores[i].Name = fmt::format("Chain {}", i % 12);
        stores[i].Latitude = latitude(random);
        stores[i].Longitude = longitude(random);
    }
    return stores;
}

// Chains 1 to 11 sell series LM5 or AR7; chain 0 has no rows.
std::string StoreChainRows() {
    std::string text;
    for (int chain = 1; chain < 12; ++chain) {
        text += fmt::format("75\tVantora\t{}\tChain {}\n", chain % 2 == 0 ? "LM5" : "AR7", chain);
    }
    return text;
}

// `count` rows, each a series of its own sold by a chain of its own that has no stores.
std::string StorelessChainRows(std::size_t count) {
    std::string text;
    for (std::size_t row = 0; row < count; ++row) text += fmt::format("75\tModel {0}\tS{0}\tOutlet {0}\n", row);
    return text;
}

// Reads the table and indexes it with the stores, as the location service does.
void Index(const std::vector<Location>& stores, const std::string& table) {
    const TableRows<AvailabilityByStore> rows = TableRows<AvailabilityByStore>::Read(table, "availability.tsv");
    const SeriesAvailability availability(stores, rows.rows);
    const StoreIndex index(stores, rows.rows);
    benchmark::DoNotOptimize(&availability);
    benchmark::DoNotOptimize(&index);
}

// Mean processor seconds per iteration of each benchmark and argument, for the ratios.
std::map<std::string, std::map<std::int64_t, double>>& Measured() {
    static std::map<std::string, std::map<std::int64_t, double>> measured;
    return measured;
}

// Processor time, which a loaded machine disturbs less than the clock on the wall.
template <class Work>
double Time(benchmark::State& state, const std::string& name, Work work) {
    const std::clock_t start = std::clock();
    for (auto _ : state) work();
    const double seconds =
        static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / static_cast<double>(state.iterations());
    Measured()[name][state.range(0)] = seconds;
    return seconds;
}

// The shipped store list's size; the table grows.
void BM_LongAvailabilityTable(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const std::vector<Location> stores = Stores(64);
    const std::string table = StoreChainRows() + StorelessChainRows(rows);
    const double seconds = Time(state, "long table", [&] { Index(stores, table); });
    const auto& earlier = Measured()["long table"];
    if (auto quarter = earlier.find(state.range(0) / 4); quarter != earlier.end()) {
        state.counters["x_quarter"] = seconds / quarter->second;
        state.SetLabel(
            fmt::format("{:.2f} x the time of a quarter of the rows (linear: 4)", seconds / quarter->second));
    }
}

// A large store list, its chains' rows, and as many rows again (the argument) naming chains
// without stores: all of those series list the same stores.
void BM_StorelessChains(benchmark::State& state) {
    static const std::vector<Location> stores = Stores(1000000);
    const std::string table = StoreChainRows() + StorelessChainRows(static_cast<std::size_t>(state.range(0)));
    const double seconds = Time(state, "storeless chains", [&] { Index(stores, table); });
    const auto& earlier = Measured()["storeless chains"];
    if (auto without = earlier.find(0); without != earlier.end() && state.range(0) != 0) {
        state.counters["x_without"] = seconds / without->second;
        state.SetLabel(fmt::format("{:.2f} x the time without those rows (goal: near 1)", seconds / without->second));
    }
}

BENCHMARK(BM_LongAvailabilityTable)->Arg(2000)->Arg(8000)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorelessChains)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
