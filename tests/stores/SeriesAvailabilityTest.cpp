/*
 * Checks which stores are listed for a series, given the store list and the rows saying which
 * company sells what. Each test builds both tables with the small helpers, constructs the
 * availability from them and compares positions in the store list, not names. The rule behind the
 * results is that a store counts when its company sells the series or has no row at all. Later
 * tests also look at chains, the companies of the store list numbered from 0.
 */
#include "stores/SeriesAvailability.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<Location> StoresOf(std::initializer_list<const char*> companies) {
    std::vector<Location> stores;
    for (const char* company : companies) {
        Location store;
        store.Name = company;
        stores.push_back(store);
    }
    return stores;
}

// Size has a default because only the tests about sizes care for it.
AvailabilityByStore Row(const char* company, const char* series, int size = 75) {
    return {.Size = size, .Model = "Model", .Series = series, .CompanyName = company};
}

TEST(SeriesAvailabilityTest, AStoreIsListedWhenItsCompanySellsTheSeriesOrHasNoRowAtAll) {
    const std::vector<Location> stores = StoresOf({"A", "B", "C", "A", "C"});
    const std::vector<AvailabilityByStore> rows = {Row("A", "S1"), Row("A", "S2"), Row("B", "S2")};
    const SeriesAvailability availability(stores, rows);
    struct Case {
        const char* series;
        std::vector<std::size_t> stores;
    };
    // A has both series, B only S2 and C no rows. S1 therefore drops B at position 1, while S3,
    // "s1" and the empty name match no row and leave only C, at 2 and 4.
    const Case cases[] = {
        {"S1", {0, 2, 3, 4}}, {"S2", {0, 1, 2, 3, 4}}, {"S3", {2, 4}}, {"s1", {2, 4}}, {"", {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        EXPECT_THAT(availability.StoresListedFor(c.series), ElementsAreArray(c.stores));
    }
    EXPECT_THAT(availability.NamedSeries(), ElementsAre("S1", "S2"));
}

TEST(SeriesAvailabilityTest, NamesCompareExactlySoADifferentlyCasedCompanyHasNoRows) {
    // The lower-case name and the one with a trailing space are companies of their own without
    // rows, so they are listed even for AR7, which nobody sells.
    const std::vector<Location> stores = StoresOf({"Maple Audio Video", "maple audio video", "Maple Audio Video "});
    const std::vector<AvailabilityByStore> rows = {Row("Maple Audio Video", "LM5")};
    const SeriesAvailability availability(stores, rows);
    EXPECT_THAT(availability.StoresListedFor("LM5"), ElementsAre(0, 1, 2));
    EXPECT_THAT(availability.StoresListedFor("AR7"), ElementsAre(1, 2));
}

TEST(SeriesAvailabilityTest, SizeAndModelPlayNoPart) {
    const std::vector<Location> stores = StoresOf({"A", "B"});
    // Two S1 rows for A still list its store once, and a size of 0 counts like any other.
    const std::vector<AvailabilityByStore> rows = {Row("A", "S1", 55), Row("A", "S1", 98), Row("B", "S2", 0)};
    const SeriesAvailability availability(stores, rows);
    EXPECT_THAT(availability.StoresListedFor("S1"), ElementsAre(0));
    EXPECT_THAT(availability.StoresListedFor("S2"), ElementsAre(1));
}

TEST(SeriesAvailabilityTest, ChainsAreTheStoreListsEachCountedOnce) {
    // Chains are numbered by first appearance in this list: A is 0, B is 1, C is 2.
    const std::vector<Location> stores = StoresOf({"A", "B", "A", "C"});
    const std::vector<AvailabilityByStore> rows = {Row("B", "S1"),     Row("Z", "S1"), Row("A", "S2"),
                                                   Row("B", "S2"),     Row("Z", "S2"), Row("B", "S3"),
                                                   Row("A", "S3", 55), Row("A", "S3"), Row("Z", "S4")};
    const SeriesAvailability availability(stores, rows);
    // Z has no stores, so it tells no series apart; S2 and S3 list the same stores.
    EXPECT_THAT(availability.ChainsSelling("S1"), ElementsAre(1));
    EXPECT_THAT(availability.ChainsSelling("S2"), ElementsAre(0, 1));
    // The rows name B before A, and A twice, yet the chains come out ascending and without
    // repeats.
    EXPECT_THAT(availability.ChainsSelling("S3"), ElementsAre(0, 1));
    EXPECT_THAT(availability.ChainsSelling("S4"), ElementsAre());
    EXPECT_THAT(availability.ChainsSelling("S5"), ElementsAre());
    // With no chains given, only C at position 3 remains, since A and B have rows. Adding chain 1
    // below brings in B's store at position 1.
    EXPECT_THAT(availability.StoresListedWith({}), ElementsAre(3));
    const std::vector<std::uint32_t> chainB = {1};
    EXPECT_THAT(availability.StoresListedWith(chainB), ElementsAre(1, 3));
    // S4 is named because it has a row, although no chain in the store list sells it.
    EXPECT_THAT(availability.NamedSeries(), ElementsAre("S1", "S2", "S3", "S4"));
}

TEST(SeriesAvailabilityTest, WithoutATableEveryStoreIsListed) {
    const std::vector<Location> stores = StoresOf({"A", "B"});
    // With no rows, every company is one without rows, so the series asked for does not matter.
    const SeriesAvailability availability(stores, {});
    EXPECT_THAT(availability.StoresListedFor("S1"), ElementsAre(0, 1));
    EXPECT_THAT(availability.NamedSeries(), ElementsAre());
}

}  // namespace
