#pragma once

#include "stores/Location.h"
#include "stores/TableDatabase.h"

#include <string>

// The store list, in authored order, read from content/data/<table>.tsv. `mapHost` is the web map
// service that every store's directions link opens (a host name, with a port if need be), checked
// once and shared by every store read.
class LocationDatabase : public TableDatabase<Location> {
public:
    const std::string& MapHost() const { return mapHost; }

    void DescribeFields(Engine::FieldVisitor& visitor) override;
    // A mapHost that is not a host name is a ContentError naming the file.
    void OnLoaded(const std::string& file) override;

private:
    std::string mapHost;
};
