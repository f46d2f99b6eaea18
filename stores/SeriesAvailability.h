#pragma once

#include "stores/AvailabilityByStore.h"
#include "stores/Location.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which stores of a store list are listed for a series. A store is listed when its company has a
// row for the series in the availability table, and also when its company has no row at all; it
// is left out only when its company has rows and none names the series. Names and series compare
// exactly (case-sensitive); Size and Model play no part.
class SeriesAvailability {
public:
    SeriesAvailability(std::span<const Location> stores, std::span<const AvailabilityByStore> rows);

    // Indices into the store list, in store-list order.
    std::vector<std::size_t> StoresListedFor(std::string_view series) const;

    // The same by company. Companies are numbered from 0 (those of the store list in order of
    // first appearance, then those only the table names); a set of them is a flag per number.
    // Whether each company is listed for `series`:
    std::vector<bool> CompaniesListedFor(std::string_view series) const;
    // The companies listed for any series the table does not name: those without rows.
    std::vector<bool> CompaniesWithoutRows() const { return withoutRows; }
    // Indices of the stores of `companies`, in store-list order.
    std::vector<std::size_t> StoresOf(const std::vector<bool>& companies) const;

    // Every series the table names, each once, in ordinal order.
    std::vector<std::string> NamedSeries() const;

private:
    std::uint32_t CompanyNumber(const std::string& name);

    std::map<std::string, std::uint32_t, std::less<>> companies;
    std::vector<std::uint32_t> companyOfStore;
    std::vector<bool> withoutRows;  // by company number
    std::map<std::string, std::set<std::uint32_t>, std::less<>> sellersOf;
};
