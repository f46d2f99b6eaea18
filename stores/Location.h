#pragma once

#include "stores/MapServiceHost.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class FieldVisitor;
}

// One store of the store list. The store list text format is one store a line, nine fields
// separated by tabs in the order below, no quoting; text fields are kept exactly as written, the
// two coordinates are trimmed and read as decimal numbers.
class Location {
public:
    std::string Name;          // the chain: shown, and matched against the availability table
    std::string SpecificName;  // the branch
    std::string Address;       // shown
    std::string City;
    std::string Province;
    std::string PostalCode;
    float Latitude = 0;   // degrees, north positive
    float Longitude = 0;  // degrees, east positive
    std::string Phone;

    // Not a field of the store list: the web map service whose directions page DirectionsLink
    // opens, set from the content setting by the database that read the store.
    MapServiceHost MapHost;

    // One line of the store list; fields after the ninth are ignored. Fewer than nine fields is an
    // Engine::ArgumentError; a coordinate that is not a finite number, a latitude outside -90..90
    // or a longitude outside -180..180 is an Engine::NumberFormatError. Both name what is wrong.
    static Location FromTsv(std::string_view line);
    static Location Parse(std::span<const std::string_view> blocks);

    // The great-circle distance in kilometres from this store to a position in degrees, by the
    // haversine formula in single precision.
    float DistanceFromInKilometers(float targetLat, float targetLon) const;
    // The same between any two positions, from (fromLat, fromLon); the search ranks with it.
    static float DistanceInKilometers(float fromLat, float fromLon, float toLat, float toLon);

    // https://<MapHost>/maps/dir//<lat>,<lon>/@<lat>,<lon>/, the store as destination and map
    // centre. An Engine::InvalidOperationError without a MapHost.
    std::string DirectionsLink() const;

    static float ConvertKilometersToMiles(float kilometers);

    // The nine store-list fields, for stores authored inline in a data asset.
    void DescribeFields(Engine::FieldVisitor& visitor);

    bool operator==(const Location&) const = default;
};

// Equal stores hash alike, whatever their MapHost.
template <>
struct std::hash<Location> {
    std::size_t operator()(const Location& store) const;
};
