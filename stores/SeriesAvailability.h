#pragma once

#include "stores/AvailabilityByStore.h"
#include "stores/Location.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which stores of a store list are listed for a series. A store is listed when its chain has a
// row for the series in the availability table, and also when its chain has no row at all; it
// is left out only when its chain has rows and none names the series. Names and series compare
// exactly (case-sensitive); Size and Model play no part. What it keeps grows with the two lists,
// not with their product: rows naming a chain without stores list nothing and keep nothing.
class SeriesAvailability {
public:
    // Copies what it needs: the lists may go once it is built.
    SeriesAvailability(std::span<const Location> stores, std::span<const AvailabilityByStore> rows);

    // Indices into the store list, in store-list order.
    std::vector<std::size_t> StoresListedFor(std::string_view series) const;

    // The chains of the store list are numbered from 0 in order of first appearance. What tells
    // the series apart is which chains with rows sell them: the chains without rows are listed
    // for every series and a chain without stores lists nothing, so two series with the same
    // chains here list the same stores. The chains of the store list with a row for `series`,
    // ascending, each once:
    std::span<const std::uint32_t> ChainsSelling(std::string_view series) const;
    // Indices of the stores listed when `chains` (as ChainsSelling gives them) sell the series,
    // in store-list order.
    std::vector<std::size_t> StoresListedWith(std::span<const std::uint32_t> chains) const;

    // Every series the table names, each once, in ordinal order.
    std::vector<std::string> NamedSeries() const;

private:
    std::vector<std::uint32_t> chainOfStore;
    std::vector<bool> chainHasRows;                                            // by chain
    std::map<std::string, std::vector<std::uint32_t>, std::less<>> sellersOf;  // by series
};
