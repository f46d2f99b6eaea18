// The store files come from outside the code, so any bytes must give stores and errors, never a
// crash. Every store read has a place on the globe, a finite distance from anywhere, and writes
// back to the same store; every line is a store, an error or a repeat of an earlier store, and no
// store is kept twice. The same bytes go through the availability reader, which shares the line
// handling, and the stores read through the nearest-store index, with and without those rows as
// the availability table, which must agree with the plain ordering. The first line is also tried
// as the map service's host: taken, it makes the link; refused, the message stays short and
// printable.

#include "stores/AvailabilityByStore.h"
#include "stores/Location.h"
#include "stores/MapServiceHost.h"
#include "stores/StoreIndex.h"
#include "stores/TableRows.h"

#include "engine/content/TextLines.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// The stores `series` lists, by the rule itself: all but those of the chains that have rows and
// none for the series.
std::vector<std::size_t> Listed(const std::vector<Location>& stores, const std::vector<AvailabilityByStore>& rows,
                                const std::string& series) {
    std::set<std::string> selling, withRows;
    for (const AvailabilityByStore& row : rows) {
        withRows.insert(row.CompanyName);
        if (row.Series == series) selling.insert(row.CompanyName);
    }
    std::vector<std::size_t> listed;
    for (std::size_t i = 0; i < stores.size(); ++i) {
        if (selling.contains(stores[i].Name) || !withRows.contains(stores[i].Name)) listed.push_back(i);
    }
    return listed;
}

std::vector<std::size_t> PlainOrdering(const std::vector<Location>& stores, std::vector<std::size_t> listed,
                                       float latitude, float longitude) {
    std::stable_sort(listed.begin(), listed.end(), [&](std::size_t a, std::size_t b) {
        return stores[a].DistanceFromInKilometers(latitude, longitude) <
               stores[b].DistanceFromInKilometers(latitude, longitude);
    });
    listed.resize(std::min<std::size_t>(listed.size(), 8));
    return listed;
}

void CheckIndex(const std::vector<Location>& stores, const std::vector<AvailabilityByStore>& rows) {
    const StoreIndex index(stores, rows);
    std::set<std::string> series = {""};
    for (const AvailabilityByStore& row : rows) {
        if (series.size() < 4) series.insert(row.Series);
    }
    const Location& first = stores.front();
    for (const std::string& name : series) {
        const std::vector<std::size_t> listed = Listed(stores, rows, name);
        for (const auto& [latitude, longitude] :
             {std::pair{first.Latitude, first.Longitude}, std::pair{-first.Latitude, first.Longitude - 180}}) {
            Check(index.Nearest(name, latitude, longitude, 8) == PlainOrdering(stores, listed, latitude, longitude));
        }
    }
}

void CheckMapHost(std::string_view text) {
    try {
        const MapServiceHost host(text);
        Check(host.Text() == text && text.size() <= 253 + 6);
        Check(std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                   c == ':';
        }));
        Location store;
        store.MapHost = host;
        Check(store.DirectionsLink().starts_with(fmt::format("https://{}/maps/dir//", text)));
    } catch (const Engine::ArgumentError& error) {
        const std::string_view message = error.what();
        Check(message.size() < 1000);
        Check(std::none_of(message.begin(), message.end(), [](unsigned char c) { return c < 0x20; }));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Engine::TextLines::Line> all = Engine::TextLines::Of(text);
    const auto lines = static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const auto& line) { return !line.text.empty(); }));

    const TableRows<Location> stores = TableRows<Location>::Read(text, "stores.tsv");
    Check(stores.rows.size() + stores.errors.size() + stores.warnings.size() == lines);
    for (const Location& store : stores.rows) {
        Check(store.Latitude >= -90 && store.Latitude <= 90 && store.Longitude >= -180 && store.Longitude <= 180);
        Check(std::isfinite(store.DistanceFromInKilometers(-store.Latitude, store.Longitude + 180)));
        const std::string line =
            fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", store.Name, store.SpecificName, store.Address, store.City,
                        store.Province, store.PostalCode, store.Latitude, store.Longitude, store.Phone);
        Check(Location::FromTsv(line) == store);
    }
    Check(std::unordered_set<Location>(stores.rows.begin(), stores.rows.end()).size() == stores.rows.size());

    const TableRows<AvailabilityByStore> availability = TableRows<AvailabilityByStore>::Read(text, "availability.tsv");
    Check(availability.rows.size() + availability.errors.size() + availability.warnings.size() == lines);

    if (!stores.rows.empty()) {
        CheckIndex(stores.rows, {});
        CheckIndex(stores.rows, availability.rows);
    }
    CheckMapHost(all.empty() ? std::string_view() : all.front().text);
    return 0;
}
