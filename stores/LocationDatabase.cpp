/*
 * Loads the store list and gives each store the map host its directions link needs. The host is
 * checked before the table is read, and the stores get it before Init takes them over.
 */
#include "stores/LocationDatabase.h"

#include "engine/content/ContentError.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/core/Errors.h"

#include <utility>
#include <vector>

void LocationDatabase::DescribeFields(Engine::FieldVisitor& visitor) {
    TableDatabase<Location>::DescribeFields(visitor);
    visitor.Field("mapHost", mapHost);
}

void LocationDatabase::OnLoaded(const std::string& file) {
    MapServiceHost host;
    try {
        host = MapServiceHost(mapHost);
    } catch (const Engine::ArgumentError& error) {
        // Rethrown so that the error names the file and the field as well as the reason.
        throw Engine::ContentError({file, "", Engine::DataAssetTypes::NameOf(*this) + ".mapHost"}, error.what());
    }
    std::vector<Location> stores = ReadTable(file);
    for (Location& store : stores) store.MapHost = host;
    Init(std::move(stores));
}
