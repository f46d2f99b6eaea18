// What the store tables cost to read and index, by the bytes asked of operator new: it grows with
// what the tables list, not with the product of their rows.
#include "tests/allocation/CountingNew.h"
#include "tests/support/ScratchFolder.h"

#include "stores/LocationDatabase.h"
#include "stores/RegisterStoresTypes.h"
#include "stores/SeriesAvailability.h"
#include "stores/StoreIndex.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

template <class Work>
std::size_t BytesAllocatedBy(Work&& work) {
    const std::size_t before = AllocatedBytes();
    work();
    return AllocatedBytes() - before;
}

// `count` stores of twelve chains, each at a position of its own.
std::vector<Location> Stores(std::size_t count) {
    std::vector<Location> stores(count);
    for (std::size_t i = 0; i < count; ++i) {
        stores[i].Name = fmt::format("Chain {}", i % 12);
        stores[i].Latitude = -80 + 160 * static_cast<float>(i) / static_cast<float>(count);
        stores[i].Longitude = static_cast<float>(i % 360) - 179.5f;
    }
    return stores;
}

// Chains 1 to 11 sell LM5 or AR7; chain 0 has no rows, so it is listed for every series.
std::vector<AvailabilityByStore> StoreChainRows() {
    std::vector<AvailabilityByStore> rows;
    for (int chain = 1; chain < 12; ++chain) {
        rows.push_back({75, "Vantora", chain % 2 == 0 ? "LM5" : "AR7", fmt::format("Chain {}", chain)});
    }
    return rows;
}

// `count` more rows, each a series of its own sold by a chain that has no stores.
std::vector<AvailabilityByStore> WithStorelessChains(std::size_t count) {
    std::vector<AvailabilityByStore> rows = StoreChainRows();
    for (std::size_t row = 0; row < count; ++row) {
        rows.push_back({75, "Model", fmt::format("S{}", row), fmt::format("Outlet {}", row)});
    }
    return rows;
}

// As the location service indexes its tables.
std::size_t BytesToIndex(const std::vector<Location>& stores, const std::vector<AvailabilityByStore>& rows) {
    return BytesAllocatedBy([&] {
        const SeriesAvailability availability(stores, rows);
        const StoreIndex index(stores, rows);
    });
}

TEST(StoreTablesMemoryTest, ALongAvailabilityTableCostsInProportionToItsRows) {
    const std::vector<Location> stores = Stores(64);
    constexpr std::size_t Rows = 2000;
    const std::size_t some = BytesToIndex(stores, WithStorelessChains(Rows));
    const std::size_t four = BytesToIndex(stores, WithStorelessChains(4 * Rows));
    EXPECT_LT(four, 5 * some) << "linear in the rows: about 4 times as much for 4 times the rows";
    EXPECT_LT(four / (4 * Rows), 1024u) << "bytes a row";
}

TEST(StoreTablesMemoryTest, SeriesListingTheSameStoresShareOneIndex) {
    const std::vector<Location> stores = Stores(20000);
    const std::size_t alone = BytesToIndex(stores, StoreChainRows());
    const std::size_t withStoreless = BytesToIndex(stores, WithStorelessChains(100));
    EXPECT_LT(withStoreless, alone + alone / 4);
}

TEST(StoreTablesMemoryTest, TheStoresOfAListShareItsMapHost) {
    RegisterStoresTypes();
    const ScratchFolder content(std::filesystem::temp_directory_path(), "map-host");
    std::filesystem::create_directories(content.Path() / "data" / "Stores");
    std::filesystem::create_directories(content.Path() / "resources" / "Stores");
    {
        std::ofstream table(content.Path() / "data" / "Stores" / "Many.tsv");
        for (int store = 0; store < 500; ++store) {
            table << fmt::format("Chain\tBranch {}\tAddress\tCity\tON\tM5B 2H1\t43.6\t-79.3\t(416) 555-0142\n", store);
        }
    }
    const std::string longHost = fmt::format("{0}.{0}.{0}.{0}.com", std::string(60, 'a'));
    ASSERT_EQ(longHost.size(), 247u);
    auto bytesToLoad = [&](const std::string& host) {
        std::ofstream(content.Path() / "resources" / "Stores" / "Many.json")
            << R"({ "type": "LocationDatabase", "fields": { "table": "Stores/Many", "mapHost": ")" << host << "\" } }";
        ContentFolder::Set(content.Path());
        return BytesAllocatedBy([] {
            const auto stores = Resources::Load<LocationDatabase>("Stores/Many");
            ASSERT_NE(stores, nullptr);
            ASSERT_EQ(stores->Data().size(), 500u);
        });
    };
    const std::size_t shortHost = bytesToLoad("maps.example.com");
    EXPECT_LT(bytesToLoad(longHost), shortHost + 8192) << "a host of 247 characters kept by 500 stores";
    Resources::UnloadAll();
}

}  // namespace
}  // namespace Engine::Testing
