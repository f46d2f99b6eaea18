/*
 * Checks the map host set on the store list's asset, then writes it into every store so that a
 * store can build its directions link by itself. The check comes before the base class's load, so
 * a bad host ends the load at once. The stores are stamped after that load, when Data has rows to
 * give.
 */
#include "stores/LocationDatabase.h"

#include "engine/content/ContentError.h"
#include "engine/content/DataAssetTypes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Letters, digits, dots and hyphens, then an optional port: nothing that would turn the link's
// path or scheme into something else.
bool IsHostName(std::string_view host) {
    // "maps.example.com:8080" splits into "maps.example.com" and "8080"; without a colon the name
    // is the whole text. A second colon falls into the port and fails the digit test.
    const std::size_t colon = host.find(':');
    const std::string_view name = host.substr(0, colon);
    const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
    if (colon == std::string_view::npos) return nameOk;
    const std::string_view port = host.substr(colon + 1);
    return nameOk && !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void LocationDatabase::DescribeFields(Engine::FieldVisitor& visitor) {
    TableDatabase<Location>::DescribeFields(visitor);
    visitor.Field("mapHost", mapHost);
}

void LocationDatabase::OnLoaded(const std::string& file) {
    if (!IsHostName(mapHost)) {
        throw Engine::ContentError({file, "", Engine::DataAssetTypes::NameOf(*this) + ".mapHost"},
                                   fmt::format("\"{}\" is not a host name (such as www.example.com)", mapHost));
    }
    TableDatabase<Location>::OnLoaded(file);
    // Stamps a copy of the rows, which Init then takes in place of the ones just read.
    std::vector<Location> stores = Data();
    for (Location& store : stores) store.MapHost = mapHost;
    Init(std::move(stores));
}
