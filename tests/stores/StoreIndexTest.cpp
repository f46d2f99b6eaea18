#include "stores/StoreIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The ordering the store finder defines, computed the plain way: the stores whose company is not
// among those with rows but none for the series, stably sorted by distance, the first `count`.
std::vector<std::size_t> PlainOrdering(const std::vector<Location>& stores,
                                       const std::vector<AvailabilityByStore>& rows, const std::string& series,
                                       float latitude, float longitude, std::size_t count) {
    std::set<std::string> available;
    for (const auto& row : rows) {
        if (row.Series == series) available.insert(row.CompanyName);
    }
    std::set<std::string> notAvailable;
    for (const auto& row : rows) {
        if (!available.contains(row.CompanyName)) notAvailable.insert(row.CompanyName);
    }
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < stores.size(); ++i) {
        if (!notAvailable.contains(stores[i].Name)) listed.push_back(i);
    }
    std::stable_sort(listed.begin(), listed.end(), [&](std::size_t a, std::size_t b) {
        return stores[a].DistanceFromInKilometers(latitude, longitude) <
               stores[b].DistanceFromInKilometers(latitude, longitude);
    });
    listed.resize(std::min(count, listed.size()));
    return listed;
}

struct Town {
    float latitude;
    float longitude;
};

// A few dense towns (one at the antimeridian, one at a pole) and stores anywhere.
const std::vector<Town> Towns = {{43.65f, -79.38f}, {45.50f, -73.57f}, {-16.5f, 179.99f}, {89.9f, 0}, {0, 0}};

// Store lists as the brand's would look, and worse: stores in towns or, with `scatter`, anywhere;
// coordinates rounded as authored so that many stores share a position, and copies of earlier
// positions under other companies.
class StoreListMaker {
public:
    StoreListMaker(unsigned seed, std::vector<Town> towns, bool scatter)
        : random(seed), towns(std::move(towns)), scatter(scatter) {}

    std::vector<Location> Stores(std::size_t size) {
        std::vector<Location> stores;
        for (std::size_t i = 0; i < size; ++i) {
            Location store;
            store.Name = Pick(companies);
            const int kind = Uniform(0, 9);
            if (kind < 6 || (!scatter && kind < 8)) {
                const Town& town = Pick(towns);
                store.Latitude = std::clamp(town.latitude + Normal(0.2f), -90.0f, 90.0f);
                store.Longitude = Wrap(town.longitude + Normal(0.3f));
            } else if (kind < 8 || stores.empty()) {
                store.Latitude = Real(-90, 90);
                store.Longitude = Real(-180, 180);
            } else {
                const Location& earlier =
                    stores[static_cast<std::size_t>(Uniform(0, static_cast<int>(stores.size()) - 1))];
                store.Latitude = earlier.Latitude;
                store.Longitude = earlier.Longitude;
            }
            const float scale = std::pow(10.0f, static_cast<float>(Uniform(1, 4)));
            store.Latitude = std::round(store.Latitude * scale) / scale;
            store.Longitude = std::round(store.Longitude * scale) / scale;
            stores.push_back(store);
        }
        return stores;
    }

    // Companies A to D have rows, "a" and E have none; a row may name a company without stores.
    std::vector<AvailabilityByStore> Availability() {
        std::vector<AvailabilityByStore> rows;
        for (const char* company : {"A", "B", "C", "D", "Z"}) {
            for (const char* series : {"S1", "S2", "S3", "S4"}) {
                if (Uniform(0, 2) == 0) rows.push_back({Uniform(43, 98), "Model", series, company});
            }
            if (Uniform(0, 1) == 0) rows.push_back({75, "Model", "S1", company});
        }
        std::shuffle(rows.begin(), rows.end(), random);
        return rows;
    }

    struct Query {
        std::string series;
        float latitude;
        float longitude;
        std::size_t count;
    };

    Query NextQuery(const std::vector<Location>& stores) { return NextQuery(stores, Uniform(0, 19)); }

    // From the far side of the earth from a store, where the distances of the nearest stores
    // are least precise.
    Query FarSideQuery(const std::vector<Location>& stores) { return NextQuery(stores, 7); }

private:
    Query NextQuery(const std::vector<Location>& stores, int kind) {
        Query query{Pick(series), 0, 0, 8};
        if (kind < 8 && !stores.empty()) {  // near a store, or right on it
            const Location& store = stores[static_cast<std::size_t>(Uniform(0, static_cast<int>(stores.size()) - 1))];
            const float spread = kind < 2 ? 0 : 0.05f;
            query.latitude = std::clamp(store.Latitude + Normal(spread), -90.0f, 90.0f);
            query.longitude = Wrap(store.Longitude + Normal(spread));
            if (kind == 7) {  // on the other side of the earth from it
                query.latitude = -query.latitude;
                query.longitude = Wrap(query.longitude + 180);
            }
        } else if (kind < 16) {
            query.latitude = Real(-90, 90);
            query.longitude = Real(-180, 180);
        } else if (kind < 18) {  // the poles and the antimeridian
            query.latitude = Pick(std::vector<float>{90, -90, 0, 89.99f, -16.5f});
            query.longitude = Pick(std::vector<float>{180, -180, 0, 179.999f});
        } else {  // no position a phone reports, ranked all the same
            query.latitude = Pick(std::vector<float>{95, -1000, 43.6f, std::numeric_limits<float>::quiet_NaN()});
            query.longitude = Pick(std::vector<float>{-79.4f, 540, std::numeric_limits<float>::infinity()});
        }
        if (Uniform(0, 9) == 0) query.count = static_cast<std::size_t>(Pick(std::vector<int>{0, 1, 3, 20, 100}));
        return query;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    float Normal(float spread) { return spread == 0 ? 0 : std::normal_distribution<float>(0, spread)(random); }
    static float Wrap(float longitude) {
        while (longitude > 180) longitude -= 360;
        while (longitude < -180) longitude += 360;
        return longitude;
    }
    template <class T>
    T Pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(Uniform(0, static_cast<int>(values.size()) - 1))];
    }

    std::mt19937 random;
    const std::vector<Town> towns;
    const bool scatter;
    const std::vector<std::string> companies{"A", "B", "C", "D", "a", "E"};
    const std::vector<std::string> series{"S1", "S2", "S3", "S4", "S5", ""};
};

class StoreIndexTest : public ::testing::Test {
protected:
    // Asks the index and the plain ordering `queries` questions about a list of `size` stores.
    void Compare(StoreListMaker& maker, std::size_t size, int queries, bool farSide) {
        const std::vector<Location> stores = maker.Stores(size);
        const std::vector<AvailabilityByStore> rows = maker.Availability();
        const StoreIndex index(stores, rows);
        for (int i = 0; i < queries; ++i) {
            const StoreListMaker::Query q = farSide ? maker.FarSideQuery(stores) : maker.NextQuery(stores);
            const std::vector<std::size_t> expected =
                PlainOrdering(stores, rows, q.series, q.latitude, q.longitude, q.count);
            ASSERT_EQ(index.Nearest(q.series, q.latitude, q.longitude, q.count), expected)
                << size << " stores, series \"" << q.series << "\", " << q.count << " nearest to " << q.latitude << ", "
                << q.longitude;
            ++asked;
            for (std::size_t k = 1; k < expected.size(); ++k) {
                if (stores[expected[k]].DistanceFromInKilometers(q.latitude, q.longitude) ==
                    stores[expected[k - 1]].DistanceFromInKilometers(q.latitude, q.longitude)) {
                    ++askedWithTies;
                    break;
                }
            }
        }
    }

    int asked = 0;
    int askedWithTies = 0;
};

TEST_F(StoreIndexTest, FindsWhatThePlainOrderingOfTheWholeListFinds) {
    for (std::size_t size : {0, 1, 7, 9, 300, 2500}) {
        StoreListMaker maker(static_cast<unsigned>(size) + 1, Towns, true);
        Compare(maker, size, 600, false);
    }
    // The ties must have been there to be broken.
    EXPECT_GT(askedWithTies, asked / 20);
}

TEST_F(StoreIndexTest, FindsItFromTheFarSideOfTheEarthFromEveryStore) {
    for (std::size_t size : {9, 40, 1000}) {
        StoreListMaker maker(static_cast<unsigned>(size), {Towns[0]}, false);
        Compare(maker, size, 300, true);
    }
    EXPECT_GT(askedWithTies, asked / 20);
}

TEST_F(StoreIndexTest, TheListDoesNotNeedToOutliveTheIndex) {
    std::vector<Location> stores(3);
    stores[1].Latitude = 10;
    stores[2].Latitude = 5;
    auto index = std::make_unique<StoreIndex>(stores, std::vector<AvailabilityByStore>{});
    stores.clear();
    EXPECT_EQ(index->Nearest("LM5", 9, 0, 8), (std::vector<std::size_t>{1, 2, 0}));
}

}  // namespace
