/*
 * Checks the store record on its own: distances on the globe, reading a store from a tab-separated
 * line, and the directions link. The tests share no state; several run a table of cases in a loop
 * and trace the current case, so a failure tells which one broke. Bad input is expected to throw
 * with a message that names the field and quotes its value, and the tests match on parts of that
 * text.
 */
#include "stores/Location.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using ::testing::HasSubstr;

struct Distance {
    float fromLat, fromLon, toLat, toLon;
    float kilometres, tolerance;
};

TEST(LocationTest, DistanceIsTheHaversineInKilometres) {
    const Distance cases[] = {
        {0, 0, 0, 1, 111.19f, 0.01f},
        {43.6532f, -79.3832f, 43.5890f, -79.6441f, 22.18f, 0.01f},  // city hall to Square One
        {43.6532f, -79.3832f, 43.6532f, -79.3832f, 0, 0},
        {90, 0, -90, 0, 20015.09f, 0.05f},
        {45.5019f, -73.5674f, 49.2827f, -123.1207f, 3686.30f, 0.01f},  // Montreal to Vancouver
    };
    for (const Distance& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromLat << "," << c.fromLon << " -> " << c.toLat << "," << c.toLon);
        Location store;
        store.Latitude = c.fromLat;
        store.Longitude = c.fromLon;
        // The case with two equal points has tolerance 0, so it must give exactly 0.
        EXPECT_NEAR(store.DistanceFromInKilometers(c.toLat, c.toLon), c.kilometres, c.tolerance);
    }
}

TEST(LocationTest, NearTheAntipodeTheDistanceIsHalfTheCircumferenceNotNan) {
    // Here the sum under the square root rounds above 1 in single precision.
    const float distance = Location::DistanceInKilometers(-72.2975693f, 33.5035858f, 72.29599f, -146.492981f);
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_NEAR(distance, 20015.09f, 0.5f);
}

TEST(LocationTest, FromTsvReadsTheNineFieldsInOrder) {
    // The spaces around the latitude are allowed. The line has no field for the map host, so it
    // stays empty and must be set before a link is asked for.
    const Location store = Location::FromTsv(
        "Maple Audio Video\tEaton Centre\t220 Yonge St\tToronto\tON\tM5B 2H1\t 43.6544 \t-79.3807\t(416) 555-0142");
    EXPECT_EQ(store.Name, "Maple Audio Video");
    EXPECT_EQ(store.SpecificName, "Eaton Centre");
    EXPECT_EQ(store.Address, "220 Yonge St");
    EXPECT_EQ(store.City, "Toronto");
    EXPECT_EQ(store.Province, "ON");
    EXPECT_EQ(store.PostalCode, "M5B 2H1");
    EXPECT_EQ(store.Latitude, 43.6544f);
    EXPECT_EQ(store.Longitude, -79.3807f);
    EXPECT_EQ(store.Phone, "(416) 555-0142");
    EXPECT_EQ(store.MapHost.Text(), "");
}

TEST(LocationTest, TextFieldsStayAsWrittenAndFieldsAfterTheNinthAreIgnored) {
    // Two tabs in a row enclose an empty field and are not merged, otherwise later fields would
    // shift. Text keeps its spaces, and numbers may have a plus sign or lack the leading zero.
    const Location store = Location::FromTsv(" Chain \t\t  \tCity\tON\t\t+43.5\t.5\t\textra\tmore");
    EXPECT_EQ(store.Name, " Chain ");
    EXPECT_EQ(store.SpecificName, "");
    EXPECT_EQ(store.Address, "  ");
    EXPECT_EQ(store.PostalCode, "");
    EXPECT_EQ(store.Latitude, 43.5f);
    EXPECT_EQ(store.Longitude, 0.5f);
    EXPECT_EQ(store.Phone, "");
}

struct BadLine {
    const char* line;
    const char* message;
};

TEST(LocationTest, ALineThatCannotBeAStoreFailsSayingWhy) {
    // An empty line counts as one field. 1e39 is a valid decimal but exceeds the largest float,
    // about 3.4e38, so it is refused as not finite. Numbers that do parse are then checked against
    // the range of the globe.
    const BadLine cases[] = {
        {"A\tB\tC\tD\tE\tF\t43.6\t-79.3", "expected 9 tab-separated fields"},
        {"", "found 1"},
        {"A\tB\tC\tD\tE\tF\t43,6\t-79.3\tP", "Latitude \"43,6\" is not a finite decimal number"},
        {"A\tB\tC\tD\tE\tF\t43.6\t\tP", "Longitude \"\" is not a finite decimal number"},
        {"A\tB\tC\tD\tE\tF\tnan\t-79.3\tP", "Latitude \"nan\""},
        {"A\tB\tC\tD\tE\tF\t43.6\tinf\tP", "Longitude \"inf\""},
        {"A\tB\tC\tD\tE\tF\t1e39\t-79.3\tP", "Latitude \"1e39\""},
        {"A\tB\tC\tD\tE\tF\t43.6N\t-79.3\tP", "Latitude \"43.6N\""},
        {"A\tB\tC\tD\tE\tF\t90.5\t-79.3\tP", "Latitude 90.5 is outside -90..90"},
        {"A\tB\tC\tD\tE\tF\t43.6\t-180.01\tP", "Longitude -180.01 is outside -180..180"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        // Matches any exception derived from Engine::Error, so the cases may throw different
        // types.
        EXPECT_THAT([&] { Location::FromTsv(c.line); }, ::testing::ThrowsMessage<Engine::Error>(HasSubstr(c.message)));
    }
}

TEST(LocationTest, AFieldIsQuotedShortAndPrintable) {
    // An escape character followed by a megabyte of digits. The message must show the escape as
    // the visible text \x1b and cut the digits off with "...", so that it can neither control a
    // terminal nor flood a log.
    const std::string field = "\x1b[2J" + std::string(1 << 20, '9');
    try {
        Location::FromTsv("A\tB\tC\tD\tE\tF\t" + field + "\t-79.3\tP");
        FAIL() << "a latitude of 1 MB was read";
    } catch (const Engine::NumberFormatError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, ::testing::StartsWith("Latitude \"\\x1b[2J999"));
        EXPECT_THAT(message, HasSubstr("...\" is not a finite decimal number"));
        EXPECT_LT(message.size(), 500u);
    }
}

TEST(LocationTest, TheEdgesOfTheGlobeAreStores) {
    // Both limits belong to the allowed range.
    const Location store = Location::FromTsv("A\tB\tC\tD\tE\tF\t-90\t180\tP");
    EXPECT_EQ(store.Latitude, -90.0f);
    EXPECT_EQ(store.Longitude, 180.0f);
}

// Too small is treated differently from too large: 1e-50 lies below the smallest float, about
// 1.4e-45, and becomes 0 instead of an error. A negative value may become minus zero, which
// compares equal to 0.
TEST(LocationTest, ACoordinateTooCloseToZeroForAFloatIsZero) {
    const Location store =
        Location::FromTsv("A\tB\tC\tD\tE\tF\t1e-50\t-0.0000000000000000000000000000000000000000000000001\tP");
    EXPECT_EQ(store.Latitude, 0.0f);
    EXPECT_EQ(store.Longitude, 0.0f);
}

TEST(LocationTest, TheDirectionsLinkNamesTheStoreAsDestinationAndCentre) {
    struct Link {
        float latitude, longitude;
        const char* link;
    };
    // Coordinates are written with at most seven significant digits, without trailing zeros and
    // never with an exponent: -33.865143 becomes -33.86514, and -0.00001 stays in plain decimals.
    const Link cases[] = {
        {43.6532f, -79.3832f, "https://maps.example.com/maps/dir//43.6532,-79.3832/@43.6532,-79.3832/"},
        {45.5f, -73.56741f, "https://maps.example.com/maps/dir//45.5,-73.56741/@45.5,-73.56741/"},
        {51.4779f, -0.00001f, "https://maps.example.com/maps/dir//51.4779,-0.00001/@51.4779,-0.00001/"},
        {-33.865143f, 151.2099f, "https://maps.example.com/maps/dir//-33.86514,151.2099/@-33.86514,151.2099/"},
        {0, 180, "https://maps.example.com/maps/dir//0,180/@0,180/"},
    };
    for (const Link& c : cases) {
        Location store;
        store.Latitude = c.latitude;
        store.Longitude = c.longitude;
        store.MapHost = MapServiceHost("maps.example.com");
        EXPECT_EQ(store.DirectionsLink(), c.link);
    }
}

TEST(LocationTest, AStoreWithoutAMapServiceHasNoLink) {
    // The map host is left empty, which makes the link an error that names the store rather than a
    // broken address.
    Location store;
    store.Name = "Maple Audio Video";
    EXPECT_THAT([&] { (void)store.DirectionsLink(); },
                ::testing::ThrowsMessage<Engine::InvalidOperationError>(HasSubstr("Maple Audio Video")));
}

TEST(LocationTest, KilometresConvertToMiles) { EXPECT_NEAR(Location::ConvertKilometersToMiles(10), 6.21371f, 1e-5f); }

}  // namespace
