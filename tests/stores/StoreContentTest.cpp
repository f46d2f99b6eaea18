// The store files the app ships with: they read without an error and hold what the store finder
// needs.
#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"
#include "stores/RegisterStoresTypes.h"
#include "stores/StoreIndex.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// The catalogue's series.
const std::vector<std::string> CatalogueSeries = {"LM5", "AR7", "HZ9", "NV3", "VS6", "CN8"};

class StoreContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStoresTypes();
        Resources::SetContentRoot(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
        stores = Resources::Load<LocationDatabase>("Stores/LocationDatabase");
        availability = Resources::Load<AvailabilityDatabase>("Stores/AvailabilityDatabase");
        ASSERT_NE(stores, nullptr);
        ASSERT_NE(availability, nullptr);
    }

    LogRecorder log;
    std::shared_ptr<LocationDatabase> stores;
    std::shared_ptr<AvailabilityDatabase> availability;
};

TEST_F(StoreContentTest, TheFilesReadWithoutAnError) {
    for (const LogRecord& record : log.Records()) EXPECT_NE(record.level, LogLevel::Error) << record.text;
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
        if (!seriesOf.contains(chain)) ++chainsWithoutRows;
        else if (seriesOf[chain].size() == 1) ++chainsWithOneSeries;
    }
    EXPECT_EQ(chainsWithoutRows, 1) << "one chain is listed for every series";
    EXPECT_EQ(chainsWithOneSeries, 1);

    for (const std::string& series : CatalogueSeries) {
        const bool sold = std::any_of(seriesOf.begin(), seriesOf.end(),
                                      [&](const auto& chain) { return chain.second.contains(series); });
        EXPECT_TRUE(sold) << series << " is sold by no chain of the table";
    }
    for (const auto& [chain, series] : seriesOf) {
        for (const std::string& name : series) {
            EXPECT_THAT(CatalogueSeries, ::testing::Contains(name)) << chain << " sells a series the catalogue lacks";
        }
    }
}

TEST_F(StoreContentTest, TheStoresAreInTheGreaterTorontoAreaAndThreeMoreCities) {
    // Metro areas: a store within 80 km of the first store of an area belongs to it.
    std::vector<const Location*> areas;
    std::map<const Location*, int> storesIn;
    for (const Location& store : stores->Data()) {
        auto area = std::find_if(areas.begin(), areas.end(), [&](const Location* first) {
            return first->DistanceFromInKilometers(store.Latitude, store.Longitude) < 80;
        });
        if (area == areas.end()) area = areas.insert(areas.end(), &store);
        ++storesIn[*area];
    }
    ASSERT_GE(areas.size(), 4u);
    EXPECT_LT(areas.front()->DistanceFromInKilometers(43.6532f, -79.3832f), 30) << "the list starts in Toronto";
    for (const Location* area : areas) EXPECT_GE(storesIn[area], 5) << area->City;

    // From Toronto's city hall every series finds eight stores.
    const StoreIndex index(stores->Data(), availability->Data());
    for (const std::string& series : CatalogueSeries) {
        EXPECT_EQ(index.Nearest(series, 43.6532f, -79.3832f, 8).size(), 8u) << series;
    }
}

TEST_F(StoreContentTest, EveryStoreHasACanadianAddressAndALink) {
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
        ASSERT_TRUE(firstLetters.contains(store.Province)) << store.Province;
        EXPECT_NE(firstLetters.at(store.Province).find(store.PostalCode.front()), std::string::npos);
        EXPECT_TRUE(std::regex_match(store.Phone, phone)) << store.Phone;
        EXPECT_THAT(store.DirectionsLink(), ::testing::StartsWith("https://www.google.com/maps/dir//"));
    }
}

}  // namespace
