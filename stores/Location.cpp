/*
 * Reads a store from a line of text, measures distances on the globe and writes the store's
 * directions link. FromTsv splits and Parse checks and fills the fields. The link also needs
 * MapHost, which parsing leaves unset, so it has to be assigned before DirectionsLink is called.
 */
#include "stores/Location.h"

#include "stores/TsvFields.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Fingerprint.h"
#include "engine/core/MessageText.h"
#include "engine/core/Trig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t FieldCount = 9;

// In the order of the columns: Parse takes the coordinate names for its errors by the same index
// as the text.
constexpr std::array<std::string_view, FieldCount> FieldNames{
    "Name", "SpecificName", "Address", "City", "Province", "PostalCode", "Latitude", "Longitude", "Phone"};

// Both limits are allowed: with a limit of 90, 90 passes and 90.5 throws.
float ReadCoordinate(std::string_view text, std::string_view fieldName, float limit) {
    const float value = TsvFields::ToFloat(text, fieldName);
    if (value < -limit || value > limit) {
        throw Engine::NumberFormatError(fmt::format("{} {} is outside -{}..{}", fieldName, value, limit, limit));
    }
    return value;
}

// At most 7 significant digits, trailing zeros dropped, never an exponent: a map service reads
// 0.00001 but not 1e-05.
std::string WriteCoordinate(float value) {
    // Seven digits hide the rounding of a float: 43.65 is held as about 43.6500015 and still comes
    // out as 43.65.
    std::string text = fmt::format("{:.7g}", value);
    const auto exponent = text.find('e');
    if (exponent == std::string::npos) return text;
    // Keeps seven significant digits in plain notation. For 1e-05 the exponent is -5, which gives
    // 11 decimals, 0.00001000000, and trimming the zeros leaves 0.00001. Zero itself has no
    // exponent and has already returned.
    const int digitsAfterPoint = 6 - std::atoi(text.c_str() + exponent + 1);
    text = fmt::format("{:.{}f}", value, digitsAfterPoint);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

Location Location::FromTsv(std::string_view line) { return Parse(TsvFields::Split(line, FieldCount)); }

Location Location::Parse(std::span<const std::string_view> blocks) {
    // Checked before any indexing, since Parse can also be called directly with blocks of any
    // length.
    if (blocks.size() < FieldCount) {
        throw Engine::ArgumentError(fmt::format("expected {} tab-separated fields ({}), found {}", FieldCount,
                                                fmt::join(FieldNames, ", "), blocks.size()));
    }
    Location store;
    store.Name = blocks[0];
    store.SpecificName = blocks[1];
    store.Address = blocks[2];
    store.City = blocks[3];
    store.Province = blocks[4];
    store.PostalCode = blocks[5];
    store.Latitude = ReadCoordinate(blocks[6], FieldNames[6], 90);
    store.Longitude = ReadCoordinate(blocks[7], FieldNames[7], 180);
    store.Phone = blocks[8];
    return store;
}

float Location::DistanceFromInKilometers(float targetLat, float targetLon) const {
    return DistanceInKilometers(Latitude, Longitude, targetLat, targetLon);
}

float Location::DistanceInKilometers(float fromLat, float fromLon, float toLat, float toLon) {
    constexpr float DegreesToRadians = 0.017453292f;
    constexpr float EarthRadiusMetres = 6371000.0f;
    const float dLat = (toLat - fromLat) * DegreesToRadians;
    // A difference across the 180th meridian needs no wrapping, because only the squared sine of
    // its half is used. From 179 to -179 the difference is -358 degrees, and half of it has the
    // same squared sine as 1 degree, the half of the true 2 degree gap.
    const float dLon = (toLon - fromLon) * DegreesToRadians;
    const float sinHalfLat = std::sin(dLat * 0.5f);
    const float sinHalfLon = std::sin(dLon * 0.5f);
    const float a = sinHalfLat * sinHalfLat +
                    std::cos(fromLat * DegreesToRadians) * std::cos(toLat * DegreesToRadians) * sinHalfLon * sinHalfLon;
    // Near the antipode a rounds above 1; unclamped, the distance would be NaN instead of half
    // the circumference.
    const float c = 2.0f * Engine::Trig::Atan2(std::sqrt(a), std::sqrt(std::max(0.0f, 1.0f - a)));
    // c is the angle between the two positions in radians. One degree of latitude is about
    // 0.01745, which gives about 111.2 km.
    return c * EarthRadiusMetres / 1000.0f;
}

std::string Location::DirectionsLink() const {
    // Without a host the link would still be well-formed text but lead nowhere, so this throws and
    // names the store.
    if (MapHost.Text().empty()) {
        throw Engine::InvalidOperationError(
            fmt::format("Location {} ({}): no map service host to link its directions to",
                        Engine::MessageText::Quote(Name), Engine::MessageText::Quote(SpecificName)));
    }
    const std::string lat = WriteCoordinate(Latitude);
    const std::string lon = WriteCoordinate(Longitude);
    // Latitude and longitude are each used twice, as destination and as map centre: 43.65 and
    // -79.38 give /maps/dir//43.65,-79.38/@43.65,-79.38/.
    return fmt::format("https://{0}/maps/dir//{1},{2}/@{1},{2}/", MapHost.Text(), lat, lon);
}

float Location::ConvertKilometersToMiles(float kilometers) { return kilometers * 0.621371f; }

void Location::DescribeFields(Engine::FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("SpecificName", SpecificName);
    visitor.Field("Address", Address);
    visitor.Field("City", City);
    visitor.Field("Province", Province);
    visitor.Field("PostalCode", PostalCode);
    visitor.Field("Latitude", Latitude);
    visitor.Field("Longitude", Longitude);
    visitor.Field("Phone", Phone);
}

std::size_t std::hash<Location>::operator()(const Location& store) const {
    // MapHost is left out although operator== compares it. Equal stores still hash alike; two that
    // differ only in host share a hash and are told apart by the comparison.
    Engine::Fingerprint fingerprint;
    for (const std::string* text : {&store.Name, &store.SpecificName, &store.Address, &store.City, &store.Province,
                                    &store.PostalCode, &store.Phone}) {
        fingerprint.Add(*text);
    }
    // Plus zero makes -0 (equal to 0) hash as 0.
    fingerprint.Add(store.Latitude + 0.0f);
    fingerprint.Add(store.Longitude + 0.0f);
    return static_cast<std::size_t>(fingerprint.Value());
}
