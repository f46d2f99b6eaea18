/*
 * Reduces the store list and the availability rows to tables keyed by chain number, so that a
 * query compares store names no more. The constructor numbers the chains, marks those with rows
 * and gathers the sellers of each series; a query looks up the sellers, then walks the stores in
 * order.
 */
#include "stores/SeriesAvailability.h"

#include <algorithm>
#include <unordered_map>

SeriesAvailability::SeriesAvailability(std::span<const Location> stores, std::span<const AvailabilityByStore> rows) {
    std::unordered_map<std::string_view, std::uint32_t> chains;
    chainOfStore.reserve(stores.size());
    for (const Location& store : stores) {
        // size() is read before the insertion, so a new name gets the next number and a repeated
        // one keeps its own: A, B, A gives 0, 1, 0.
        const auto [chain, added] = chains.try_emplace(store.Name, static_cast<std::uint32_t>(chains.size()));
        chainOfStore.push_back(chain->second);
    }
    chainHasRows.assign(chains.size(), false);
    for (const AvailabilityByStore& row : rows) {
        // The entry is made before the chain is looked up, so NamedSeries also gives a series
        // whose sellers have no stores.
        std::vector<std::uint32_t>& sellers = sellersOf.try_emplace(row.Series).first->second;
        const auto chain = chains.find(row.CompanyName);
        if (chain == chains.end()) continue;
        chainHasRows[chain->second] = true;
        sellers.push_back(chain->second);
    }
    for (auto& [series, sellers] : sellersOf) {
        // unique drops only equal neighbours, so the sort comes first: 2, 0, 2 becomes 0, 2.
        std::sort(sellers.begin(), sellers.end());
        sellers.erase(std::unique(sellers.begin(), sellers.end()), sellers.end());
        sellers.shrink_to_fit();
    }
}

std::vector<std::size_t> SeriesAvailability::StoresListedFor(std::string_view series) const {
    return StoresListedWith(ChainsSelling(series));
}

std::span<const std::uint32_t> SeriesAvailability::ChainsSelling(std::string_view series) const {
    const auto sellers = sellersOf.find(series);
    // An unknown series has no sellers, which leaves just the stores of chains without rows.
    if (sellers == sellersOf.end()) return {};
    return sellers->second;
}

std::vector<std::size_t> SeriesAvailability::StoresListedWith(std::span<const std::uint32_t> chains) const {
    std::vector<bool> listed(chainHasRows.size());
    // With chainHasRows {true, false, true} and chains {2}, listed ends as {false, true, true}.
    // Each number in chains must be below chainHasRows.size().
    for (std::size_t chain = 0; chain < listed.size(); ++chain) listed[chain] = !chainHasRows[chain];
    for (std::uint32_t chain : chains) listed[chain] = true;
    std::vector<std::size_t> stores;
    for (std::size_t store = 0; store < chainOfStore.size(); ++store) {
        if (listed[chainOfStore[store]]) stores.push_back(store);
    }
    return stores;
}

std::vector<std::string> SeriesAvailability::NamedSeries() const {
    std::vector<std::string> series;
    series.reserve(sellersOf.size());
    for (const auto& [name, sellers] : sellersOf) series.push_back(name);
    return series;
}
