/*
 * Gives every company name a number once, so that a query works on flags by number instead of
 * comparing company names. The constructor fills all the tables, and the queries only read them. A
 * query starts from the companies without rows, adds the sellers of the series and picks the
 * stores whose company is flagged.
 */
#include "stores/SeriesAvailability.h"

SeriesAvailability::SeriesAvailability(std::span<const Location> stores, std::span<const AvailabilityByStore> rows) {
    companyOfStore.reserve(stores.size());
    for (const Location& store : stores) companyOfStore.push_back(CompanyNumber(store.Name));
    for (const AvailabilityByStore& row : rows) {
        const std::uint32_t company = CompanyNumber(row.CompanyName);
        // With stores of A and B and one row, A for series S, the flags become {false, true}: S
        // lists A and B, any other series only B.
        withoutRows[company] = false;
        sellersOf[row.Series].insert(company);
    }
}

std::uint32_t SeriesAvailability::CompanyNumber(const std::string& name) {
    // The size is taken before the insertion, so a new name gets the next free number; withoutRows
    // grows with it to stay indexable by number.
    const auto [it, added] = companies.try_emplace(name, static_cast<std::uint32_t>(companies.size()));
    if (added) withoutRows.push_back(true);
    return it->second;
}

std::vector<bool> SeriesAvailability::CompaniesListedFor(std::string_view series) const {
    std::vector<bool> listed = withoutRows;
    if (auto sellers = sellersOf.find(series); sellers != sellersOf.end()) {
        for (std::uint32_t company : sellers->second) listed[company] = true;
    }
    return listed;
}

std::vector<std::size_t> SeriesAvailability::StoresListedFor(std::string_view series) const {
    return StoresOf(CompaniesListedFor(series));
}

std::vector<std::size_t> SeriesAvailability::StoresOf(const std::vector<bool>& companies) const {
    std::vector<std::size_t> stores;
    for (std::size_t store = 0; store < companyOfStore.size(); ++store) {
        // `companies` needs a flag for every company number, as CompaniesListedFor returns; the
        // index is not checked.
        if (companies[companyOfStore[store]]) stores.push_back(store);
    }
    return stores;
}

std::vector<std::string> SeriesAvailability::NamedSeries() const {
    std::vector<std::string> series;
    for (const auto& [name, sellers] : sellersOf) series.push_back(name);
    return series;
}
