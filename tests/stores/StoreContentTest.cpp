// The store files the app ships with: they read without an error and hold what the store finder
// needs for the catalogue the scene "main" holds.
#include "tests/catalogue/MainSceneTest.h"

#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"
#include "stores/RegisterStoresTypes.h"
#include "stores/StoreIndex.h"

#include "catalogue/DeviceCollection.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// Loads both shipped databases before the body of a test and notes the series of the catalogue in
// the scene, so that the tests can hold the store tables against it. A fatal failure in SetUp
// keeps the test body from running, which is why the tests use the two pointers without checking
// them.
class StoreContentTest : public CatalogueTest::MainSceneTest {
protected:
    void SetUp() override {
        // The base class goes first: the loop below reads manager_, which this class does not set.
        MainSceneTest::SetUp();
        RegisterStoresTypes();
        stores = Resources::Load<LocationDatabase>("Stores/LocationDatabase");
        availability = Resources::Load<AvailabilityDatabase>("Stores/AvailabilityDatabase");
        ASSERT_NE(stores, nullptr);
        ASSERT_NE(availability, nullptr);
        for (const auto& line : manager_->DeviceCollections()) catalogueSeries.push_back(line->Series());
        // With no series the loops over catalogueSeries would pass without checking anything.
        ASSERT_FALSE(catalogueSeries.empty());
    }

    // A member, so it exists before SetUp loads the files and can record what their reading logs.
    LogRecorder log;
    std::vector<std::string> catalogueSeries;
    std::shared_ptr<LocationDatabase> stores;
    std::shared_ptr<AvailabilityDatabase> availability;
};

TEST_F(StoreContentTest, TheFilesReadWithoutAnErrorOrAWarning) {
    for (const LogRecord& record : log.Records()) EXPECT_EQ(record.level, LogLevel::Info) << record.text;
    EXPECT_GE(stores->Data().size(), 60u);
    EXPECT_FALSE(availability->Data().empty());
}

TEST_F(StoreContentTest, FiveChainsSellTheCatalogueAsTheFinderExpects) {
    std::set<std::string> chains;
    for (const Location& store : stores->Data()) chains.insert(store.Name);
    EXPECT_EQ(chains.size(), 5u);

    std::map<std::string, std::set<std::string>> seriesOf;
    for (const AvailabilityByStore& row : availability->Data()) {
        EXPECT_TRUE(chains.contains(row.CompanyName)) << row.CompanyName << " has rows but no store";
        seriesOf[row.CompanyName].insert(row.Series);
    }
    int chainsWithoutRows = 0;
    int chainsWithOneSeries = 0;
    for (const std::string& chain : chains) {
        // contains() is asked first because operator[] would add an empty entry for the missing
        // chain.
        if (!seriesOf.contains(chain))
            ++chainsWithoutRows;
        else if (seriesOf[chain].size() == 1)
            ++chainsWithOneSeries;
    }
    EXPECT_EQ(chainsWithoutRows, 1) << "one chain is listed for every series";
    EXPECT_EQ(chainsWithOneSeries, 1);

    // The chain without rows does not help here: a series has to stand in at least one row.
    for (const std::string& series : catalogueSeries) {
        const bool sold = std::any_of(seriesOf.begin(), seriesOf.end(),
                                      [&](const auto& chain) { return chain.second.contains(series); });
        EXPECT_TRUE(sold) << series << " is sold by no chain of the table";
    }
}

TEST_F(StoreContentTest, EveryRowNamesALineOfTheCatalogueAtOneOfItsSizes) {
    for (const AvailabilityByStore& row : availability->Data()) {
        SCOPED_TRACE(row.CompanyName + " " + row.Series);
        const auto& lines = manager_->DeviceCollections();
        const auto line =
            std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l->Series() == row.Series; });
        // Fatal, since the checks below dereference the line found.
        ASSERT_NE(line, lines.end()) << "a series the catalogue lacks";
        EXPECT_EQ(row.Model, (*line)->ModelName());
        const auto& devices = (*line)->Devices();
        EXPECT_TRUE(std::any_of(devices.begin(), devices.end(), [&](const auto& d) { return d->Size() == row.Size; }))
            << row.Size << " inches";
    }
}

TEST_F(StoreContentTest, TheStoresAreInTheGreaterTorontoAreaAndThreeMoreCities) {
    // Metro areas: a store within 80 km of the first store of an area belongs to it.
    std::vector<const Location*> areas;
    std::map<const Location*, int> storesIn;
    for (const Location& store : stores->Data()) {
        // The first store of an area stands for it, so the order of the list decides the areas: a
        // store 85 km from that first store opens a new area even when it is 10 km from another
        // member.
        auto area = std::find_if(areas.begin(), areas.end(), [&](const Location* first) {
            return first->DistanceFromInKilometers(store.Latitude, store.Longitude) < 80;
        });
        // The address is used after the loop, so this needs Data() to hand out the database's own
        // list and not a copy. insert() returns the new element's position, which the count below
        // then uses.
        if (area == areas.end()) area = areas.insert(areas.end(), &store);
        ++storesIn[*area];
    }
    // Four is Toronto's area and the three more; front() below needs at least one.
    ASSERT_GE(areas.size(), 4u);
    EXPECT_LT(areas.front()->DistanceFromInKilometers(43.6532f, -79.3832f), 30) << "the list starts in Toronto";
    for (const Location* area : areas) EXPECT_GE(storesIn[area], 5) << area->City;

    // From Toronto's city hall every series finds eight stores.
    const StoreIndex index(stores->Data(), availability->Data());
    for (const std::string& series : catalogueSeries) {
        EXPECT_EQ(index.Nearest(series, 43.6532f, -79.3832f, 8).size(), 8u) << series;
    }
}

TEST_F(StoreContentTest, EveryStoreHasACanadianAddressAndALink) {
    // regex_match takes the whole text, so a code with a blank at its end fails. "M5B 2H1" fits.
    const std::regex postalCode("[ABCEGHJ-NPRSTVXY][0-9][A-Z] [0-9][A-Z][0-9]");
    const std::regex phone("\\([0-9]{3}\\) [0-9]{3}-[0-9]{4}");
    // The first letter of a postal code names the province.
    const std::map<std::string, std::string> firstLetters = {{"ON", "KLMNP"}, {"QC", "GHJ"}, {"BC", "V"}, {"AB", "T"}};
    for (const Location& store : stores->Data()) {
        SCOPED_TRACE(store.Name + " " + store.SpecificName);
        EXPECT_FALSE(store.SpecificName.empty());
        EXPECT_FALSE(store.Address.empty());
        EXPECT_FALSE(store.City.empty());
        EXPECT_TRUE(std::regex_match(store.PostalCode, postalCode)) << store.PostalCode;
        // Fatal, as at() in the next check throws for a province the map lacks.
        ASSERT_TRUE(firstLetters.contains(store.Province)) << store.Province;
        // For "M5B 2H1" in ON the M is found in "KLMNP"; find() gives npos for a letter of another
        // province.
        EXPECT_NE(firstLetters.at(store.Province).find(store.PostalCode.front()), std::string::npos);
        EXPECT_TRUE(std::regex_match(store.Phone, phone)) << store.Phone;
        EXPECT_THAT(store.DirectionsLink(), ::testing::StartsWith("https://www.google.com/maps/dir//"));
    }
}

}  // namespace
