// The nearest-store search over synthetic store lists of 1k, 100k and 1M stores clustered as a
// retailer's are (metro areas, denser at their centres, and small towns around them), against two
// baselines on the same stores and positions, measured in the same run: the plain ordering (one
// haversine pass over the stores listed for the series and a stable partial sort) and S2's
// closest-point query over one S2PointIndex per series. Goal at 1M stores: at or below S2, and
// under 1 % of the plain ordering. Run all three (no filter) to get the ratios.
#include "stores/SeriesAvailability.h"
#include "stores/StoreIndex.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <s2/s2closest_point_query.h>
#include <s2/s2latlng.h>
#include <s2/s2point_index.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

struct Metro {
    float latitude;
    float longitude;
    float millions;  // people, which is roughly where the stores are
};

// Canada's and the United States' larger metro areas.
constexpr Metro Metros[] = {
    {43.6532f, -79.3832f, 6.2f},  {45.5019f, -73.5674f, 4.3f},   {49.2827f, -123.1207f, 2.6f},
    {51.0447f, -114.0719f, 1.5f}, {53.5461f, -113.4938f, 1.4f},  {45.4215f, -75.6972f, 1.4f},
    {49.8951f, -97.1384f, 0.8f},  {46.8139f, -71.2080f, 0.8f},   {43.2557f, -79.8711f, 0.8f},
    {43.4516f, -80.4925f, 0.6f},  {42.9849f, -81.2453f, 0.5f},   {44.6488f, -63.5752f, 0.45f},
    {48.4284f, -123.3656f, 0.4f}, {52.1332f, -106.6700f, 0.33f}, {50.4452f, -104.6189f, 0.26f},
    {47.5615f, -52.7126f, 0.2f},  {40.7128f, -74.0060f, 20.0f},  {34.0522f, -118.2437f, 13.0f},
    {41.8781f, -87.6298f, 9.5f},  {32.7767f, -96.7970f, 7.6f},   {29.7604f, -95.3698f, 7.1f},
    {38.9072f, -77.0369f, 6.3f},  {25.7617f, -80.1918f, 6.1f},   {39.9526f, -75.1652f, 6.2f},
    {33.7490f, -84.3880f, 6.1f},  {42.3601f, -71.0589f, 4.9f},   {33.4484f, -112.0740f, 4.9f},
    {37.7749f, -122.4194f, 4.7f}, {47.6062f, -122.3321f, 4.0f},  {42.3314f, -83.0458f, 4.3f},
    {44.9778f, -93.2650f, 3.7f},  {39.7392f, -104.9903f, 3.0f},
};

const std::vector<std::string> Series = {"LM5", "AR7", "HZ9", "NV3", "VS6", "CN8"};

struct Query {
    const std::string* series;
    float latitude;
    float longitude;
};

constexpr std::size_t Nearest = 8;
constexpr std::size_t QueryCount = 4096;

class StoreWorld {
public:
    explicit StoreWorld(std::size_t size) : random(static_cast<unsigned>(size)) {
        std::vector<Location> stores = MakeStores(size);
        std::vector<AvailabilityByStore> rows = MakeAvailability();
        const auto start = std::chrono::steady_clock::now();
        index = std::make_unique<StoreIndex>(stores, rows);
        indexBuildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        const SeriesAvailability availability(stores, rows);
        for (const Location& store : stores) positions.push_back({store.Latitude, store.Longitude});
        for (const std::string& series : Series) {
            auto& listed = listedStores[series];
            auto& points = s2Indices[series] = std::make_unique<S2PointIndex<std::uint32_t>>();
            for (std::size_t store : availability.StoresListedFor(series)) {
                listed.push_back(static_cast<std::uint32_t>(store));
                points->Add(S2LatLng::FromDegrees(stores[store].Latitude, stores[store].Longitude).ToPoint(),
                            static_cast<std::uint32_t>(store));
            }
            auto& query = s2Queries[series] = std::make_unique<S2ClosestPointQuery<std::uint32_t>>(points.get());
            query->mutable_options()->set_max_results(static_cast<int>(Nearest));
        }
        for (std::size_t i = 0; i < QueryCount; ++i) queries.push_back(MakeQuery(stores));
    }

    // One haversine pass over the stores listed for the series (known beforehand, to the
    // baseline's favour), then a stable partial sort.
    std::vector<std::size_t> PlainOrdering(const Query& query) const {
        const std::vector<std::uint32_t>& listed = listedStores.at(*query.series);
        std::vector<std::pair<float, std::uint32_t>> ranked;
        ranked.reserve(listed.size());
        for (std::uint32_t store : listed) {
            ranked.push_back({Location::DistanceInKilometers(positions[store].latitude, positions[store].longitude,
                                                             query.latitude, query.longitude),
                              store});
        }
        const auto last = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(Nearest, ranked.size()));
        std::partial_sort(ranked.begin(), last, ranked.end());  // pairs: equal distances by store order
        std::vector<std::size_t> stores;
        for (auto it = ranked.begin(); it != last; ++it) stores.push_back(it->second);
        return stores;
    }

    std::vector<std::size_t> Indexed(const Query& query) const {
        return index->Nearest(*query.series, query.latitude, query.longitude, Nearest);
    }

    std::size_t S2Closest(const Query& query) const {
        S2ClosestPointQuery<std::uint32_t>::PointTarget target(
            S2LatLng::FromDegrees(query.latitude, query.longitude).ToPoint());
        return s2Queries.at(*query.series)->FindClosestPoints(&target).size();
    }

    const Query& QueryAt(std::size_t i) const { return queries[i % queries.size()]; }
    double IndexBuildSeconds() const { return indexBuildSeconds; }

private:
    struct Position {
        float latitude;
        float longitude;
    };

    float Normal(float spread) { return std::normal_distribution<float>(0, spread)(random); }

    // A point `kilometres` (standard deviation) around a centre, rounded to four decimals as the
    // authored list is, so that busy spots hold several stores at one position.
    Position Around(float latitude, float longitude, float kilometres) {
        constexpr float KilometresPerDegree = 111.2f;
        const float lat = std::clamp(latitude + Normal(kilometres / KilometresPerDegree), -89.9f, 89.9f);
        const float lon =
            longitude + Normal(kilometres / KilometresPerDegree / std::cos(latitude * std::numbers::pi_v<float> / 180));
        return {std::round(lat * 1e4f) / 1e4f, std::round(std::clamp(lon, -180.0f, 180.0f) * 1e4f) / 1e4f};
    }

    std::vector<Location> MakeStores(std::size_t size) {
        std::vector<float> weights;
        for (const Metro& metro : Metros) weights.push_back(metro.millions);
        std::discrete_distribution<std::size_t> metroOf(weights.begin(), weights.end());
        // Twelve chains, the biggest ten times the smallest.
        std::vector<float> chainWeights;
        for (int chain = 0; chain < 12; ++chain) chainWeights.push_back(10.0f / static_cast<float>(chain + 1));
        std::discrete_distribution<int> chainOf(chainWeights.begin(), chainWeights.end());
        std::uniform_real_distribution<float> share(0, 1);

        std::vector<Location> stores(size);
        for (Location& store : stores) {
            const Metro& metro = Metros[metroOf(random)];
            const float core = 6 * std::sqrt(metro.millions);  // km: Toronto's core spreads some 15 km
            const float roll = share(random);
            const Position at = roll < 0.6f   ? Around(metro.latitude, metro.longitude, core)
                                : roll < 0.9f ? Around(metro.latitude, metro.longitude, 3 * core)
                                              : Around(metro.latitude, metro.longitude, 150);  // towns around
            store.Name = fmt::format("Chain {}", chainOf(random));
            store.Latitude = at.latitude;
            store.Longitude = at.longitude;
        }
        return stores;
    }

    // Each chain sells some series; chain 0 has no rows (so it is listed for every series) and
    // chain 1 sells one series.
    std::vector<AvailabilityByStore> MakeAvailability() {
        std::vector<AvailabilityByStore> rows;
        std::bernoulli_distribution sells(0.6);
        for (int chain = 1; chain < 12; ++chain) {
            for (const std::string& series : Series) {
                if ((chain == 1 && series == "CN8") || (chain > 1 && sells(random))) {
                    rows.push_back({75, "Vantora", series, fmt::format("Chain {}", chain)});
                }
            }
        }
        return rows;
    }

    // Shoppers are where the stores are, and some are far from any.
    Query MakeQuery(const std::vector<Location>& stores) {
        const std::string* series = &Series[std::uniform_int_distribution<std::size_t>(0, Series.size() - 1)(random)];
        if (std::bernoulli_distribution(0.85)(random)) {
            const Location& near = stores[std::uniform_int_distribution<std::size_t>(0, stores.size() - 1)(random)];
            const Position at = Around(near.Latitude, near.Longitude, 3);
            return {series, at.latitude, at.longitude};
        }
        return {series, std::uniform_real_distribution<float>(25, 60)(random),
                std::uniform_real_distribution<float>(-130, -55)(random)};
    }

    std::mt19937 random;
    std::unique_ptr<StoreIndex> index;
    double indexBuildSeconds = 0;
    std::vector<Position> positions;
    std::map<std::string, std::vector<std::uint32_t>> listedStores;
    std::map<std::string, std::unique_ptr<S2PointIndex<std::uint32_t>>> s2Indices;
    std::map<std::string, std::unique_ptr<S2ClosestPointQuery<std::uint32_t>>> s2Queries;
    std::vector<Query> queries;
};

const StoreWorld& WorldOf(std::size_t size) {
    static std::map<std::size_t, std::unique_ptr<StoreWorld>> worlds;
    auto& world = worlds[size];
    if (!world) world = std::make_unique<StoreWorld>(size);
    return *world;
}

// Mean seconds per query of each search, by store count, for the ratios.
std::map<std::string, std::map<std::size_t, double>>& Measured() {
    static std::map<std::string, std::map<std::size_t, double>> measured;
    return measured;
}

template <class Search>
void Run(benchmark::State& state, const char* name, Search search) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const StoreWorld& world = WorldOf(size);
    std::size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(search(world, world.QueryAt(next++)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Measured()[name][size] = seconds / static_cast<double>(state.iterations());
}

void BM_PlainOrdering(benchmark::State& state) {
    Run(state, "plain", [](const StoreWorld& world, const Query& query) { return world.PlainOrdering(query); });
}

void BM_S2ClosestPoints(benchmark::State& state) {
    Run(state, "s2", [](const StoreWorld& world, const Query& query) { return world.S2Closest(query); });
}

void BM_StoreIndex(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const StoreWorld& world = WorldOf(size);
    // The index must give the plain ordering's answer, or its speed means nothing.
    for (std::size_t i = 0; i < 32; ++i) {
        if (world.Indexed(world.QueryAt(i)) != world.PlainOrdering(world.QueryAt(i))) {
            state.SkipWithError(fmt::format("query {} differs from the plain ordering", i).c_str());
            return;
        }
    }
    Run(state, "index", [](const StoreWorld& world, const Query& query) { return world.Indexed(query); });
    state.counters["build_ms"] = world.IndexBuildSeconds() * 1e3;
    const double ours = Measured()["index"][size];
    std::string label;
    if (auto plain = Measured()["plain"].find(size); plain != Measured()["plain"].end()) {
        state.counters["pct_of_plain"] = 100 * ours / plain->second;
        label += fmt::format("{:.3f} % of the plain ordering (goal < 1 %)", 100 * ours / plain->second);
    }
    if (auto s2 = Measured()["s2"].find(size); s2 != Measured()["s2"].end()) {
        state.counters["ratio_to_s2"] = ours / s2->second;
        label += fmt::format("{}{:.2f} x S2 (goal <= 1)", label.empty() ? "" : ", ", ours / s2->second);
    }
    state.SetLabel(label.empty() ? "run with the baselines for ratios" : label);
}

// Registered in this order so that both baselines have run when the index reports its ratios.
BENCHMARK(BM_PlainOrdering)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_S2ClosestPoints)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreIndex)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
