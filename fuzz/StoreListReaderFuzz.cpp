// The store files come from outside the code, so any bytes must give stores and errors, never a
// crash. Every store read has a place on the globe, a finite distance from anywhere, and writes
// back to the same store; every line is a store or an error. The same bytes go through the
// availability reader, which shares the line handling, and the stores read through the
// nearest-store index, which must agree with the plain ordering.

#include "stores/AvailabilityByStore.h"
#include "stores/Location.h"
#include "stores/StoreIndex.h"
#include "stores/TableRows.h"

#include "engine/content/TextLines.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

std::vector<std::size_t> PlainOrdering(const std::vector<Location>& stores, float latitude, float longitude) {
    std::vector<std::size_t> order(stores.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stores[a].DistanceFromInKilometers(latitude, longitude) <
               stores[b].DistanceFromInKilometers(latitude, longitude);
    });
    order.resize(std::min<std::size_t>(order.size(), 8));
    return order;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<Engine::TextLines::Line> all = Engine::TextLines::Of(text);
    const auto lines = static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [](const auto& line) { return !line.text.empty(); }));

    const TableRows<Location> stores = TableRows<Location>::Read(text, "stores.tsv");
    Check(stores.rows.size() + stores.errors.size() == lines);
    for (const Location& store : stores.rows) {
        Check(store.Latitude >= -90 && store.Latitude <= 90 && store.Longitude >= -180 && store.Longitude <= 180);
        Check(std::isfinite(store.DistanceFromInKilometers(-store.Latitude, store.Longitude + 180)));
        const std::string line = fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", store.Name, store.SpecificName,
                                             store.Address, store.City, store.Province, store.PostalCode,
                                             store.Latitude, store.Longitude, store.Phone);
        Check(Location::FromTsv(line) == store);
    }
    if (!stores.rows.empty()) {
        const StoreIndex index(stores.rows, {});
        const Location& first = stores.rows.front();
        for (const auto& [latitude, longitude] :
             {std::pair{first.Latitude, first.Longitude}, std::pair{-first.Latitude, first.Longitude - 180}}) {
            Check(index.Nearest("", latitude, longitude, 8) == PlainOrdering(stores.rows, latitude, longitude));
        }
    }

    const TableRows<AvailabilityByStore> availability = TableRows<AvailabilityByStore>::Read(text, "availability.tsv");
    Check(availability.rows.size() + availability.errors.size() == lines);
    return 0;
}
