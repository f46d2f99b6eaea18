/*
 * Checks how the two store databases are read from a JSON file that names a tab-separated table. A
 * line that cannot be read or repeats an earlier one costs that line and leaves a log record, and
 * a missing or empty table leaves a database without rows; a bad field in the JSON file makes the
 * load throw a ContentError instead. Most tests load prepared files from the fixtures folder,
 * while the map host tests write a one-store database into a scratch folder and load that. The
 * fixture's log recorder collects the records, which the tests compare in the order they were
 * logged.
 */
#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"
#include "stores/RegisterStoresTypes.h"

#include "tests/support/ScratchFolder.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class StoreDatabasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStoresTypes();
        // LoadWithHost points the content folder elsewhere, so it is set again before the body of
        // a test.
        ContentFolder::Set(Fixtures());
        // The errors these tests provoke stay off the console; the recorder still receives them.
        // TearDown switches the console on again for the tests that follow.
        Log::SetConsoleEnabled(false);
    }
    void TearDown() override { Log::SetConsoleEnabled(true); }

    static std::filesystem::path Fixtures() {
        return std::filesystem::path(VANTORA_SOURCE_DIR) / "tests" / "stores" / "fixtures";
    }
    static std::string DataFile(const char* name) { return (Fixtures() / "data" / "Stores" / name).string(); }

    std::vector<std::string> Records(LogLevel level) const {
        std::vector<std::string> texts;
        for (const LogRecord& record : log.Records()) {
            if (record.level == level) texts.push_back(record.text);
        }
        return texts;
    }
    std::vector<std::string> Errors() const { return Records(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Records(LogLevel::Warning); }

    // A store list of one store whose database file gives `host` as it stands between the quotes
    // of its JSON, loaded from a content folder of its own.
    std::shared_ptr<LocationDatabase> LoadWithHost(std::string_view host) {
        // Folders that exist already are no failure here, so a test may call this in a loop with
        // one host after another.
        std::filesystem::create_directories(scratch.Path() / "data" / "Stores");
        std::filesystem::create_directories(scratch.Path() / "resources" / "Stores");
        // The unnamed stream closes at the end of the statement, so the table is complete on disk
        // before the load below reads it.
        std::ofstream(scratch.Path() / "data" / "Stores" / "One.tsv")
            << "Maple Audio Video\tEaton Centre\t220 Yonge St\tToronto\tON\tM5B 2H1\t43.6544\t-79.3807\t"
               "(416) 555-0142\n";
        std::ofstream(scratch.Path() / "resources" / "Stores" / "One.json")
            << R"({ "type": "LocationDatabase", "fields": { "table": "Stores/One", "mapHost": ")" << host << "\" } }";
        ContentFolder::Set(scratch.Path());
        // The loops load this same name with a new host in every round, so they rely on Load
        // reading the files again.
        return Resources::Load<LocationDatabase>("Stores/One");
    }

    Testing::ScratchFolder scratch{std::filesystem::temp_directory_path(), "store-databases"};

    LogRecorder log;
};

std::vector<std::string> SpecificNames(const LocationDatabase& stores) {
    std::vector<std::string> names;
    for (const Location& store : stores.Data()) names.push_back(store.SpecificName);
    return names;
}

TEST_F(StoreDatabasesTest, TheStoreListKeepsEveryLineItCanReadAndNamesTheOthers) {
    auto stores = Resources::Load<LocationDatabase>("Stores/Mixed");
    ASSERT_NE(stores, nullptr);
    // The byte-order mark and the CR of a CRLF line are not part of the first store; the last
    // line needs no line end.
    EXPECT_THAT(SpecificNames(*stores), ElementsAre("Eaton Centre", "Yorkdale", "Chinook Centre"));
    EXPECT_EQ(stores->Data()[0].Name, "Maple Audio Video");
    EXPECT_EQ(stores->Data()[0].Phone, "(416) 555-0142");
    const std::string file = DataFile("Mixed.tsv");
    // The list is exact, so the lines that were kept must have logged no error. Line numbers start
    // at 1 and skipped lines count too. A comma is not taken for a decimal point.
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr(file + ":2: expected 9"), HasSubstr("found 7; line skipped")),
                                      HasSubstr(file + ":5: Latitude 143.7 is outside -90..90; line skipped"),
                                      HasSubstr(file + ":6: Longitude \"-79,4\" is not a finite decimal number")));
}

TEST_F(StoreDatabasesTest, ALoneCarriageReturnEndsALine) {
    auto stores = Resources::Load<LocationDatabase>("Stores/CarriageReturns");
    ASSERT_NE(stores, nullptr);
    EXPECT_THAT(SpecificNames(*stores), ElementsAre("Eaton Centre", "Yorkdale", "Chinook Centre"));
    // The phone is the ninth and last field, so a carriage return left on the line would show up
    // here.
    EXPECT_EQ(stores->Data()[0].Phone, "(416) 555-0142");
    EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(StoreDatabasesTest, ALineRepeatingAnEarlierStoreIsWarnedOfAndLeftOut) {
    auto stores = Resources::Load<LocationDatabase>("Stores/Duplicates");
    ASSERT_NE(stores, nullptr);
    // The same store also when a coordinate is written otherwise or fields after the ninth are
    // added; another phone number makes another store.
    EXPECT_THAT(SpecificNames(*stores), ElementsAre("Eaton Centre", "Yorkdale", "Eaton Centre"));
    EXPECT_EQ(stores->Data()[2].Phone, "(416) 555-0143");
    const std::string file = DataFile("Duplicates.tsv");
    EXPECT_THAT(Warnings(), ElementsAre(file + ":3: the same as line 1; line skipped",
                                        file + ":5: the same as line 1; line skipped",
                                        file + ":7: the same as line 2; line skipped"));
    EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(StoreDatabasesTest, ATableWithoutRowsIsWarnedOf) {
    struct Case {
        const char* database;
        std::string warning;
    };
    const Case cases[] = {
        {"Stores/Blank", DataFile("Blank.tsv") + ": the table is empty; LocationDatabase holds no rows"},
        {"Stores/BlankAvailability",
         DataFile("Blank.tsv") + ": the table is empty; AvailabilityDatabase holds no rows"},
        {"Stores/NothingReadable",
         DataFile("NothingReadable.tsv") + ": no line could be read; LocationDatabase holds no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        // Without this the records of the earlier cases would still be there and the exact list
        // would not match.
        log.Clear();
        auto database = Resources::Load<DataAsset>(c.database);
        ASSERT_NE(database, nullptr);
        EXPECT_THAT(Warnings(), ElementsAre(c.warning));
    }
}

TEST_F(StoreDatabasesTest, EveryStoreLinksToTheMapServiceItsDatabaseNames) {
    auto stores = Resources::Load<LocationDatabase>("Stores/Mixed");
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(stores->MapHost(), "maps.example.com");
    // DirectionsLink is asked of a store alone, so the store itself has to know its database's
    // host.
    for (const Location& store : stores->Data()) EXPECT_EQ(store.MapHost.Text(), "maps.example.com");
    EXPECT_EQ(stores->Data()[0].DirectionsLink(),
              "https://maps.example.com/maps/dir//43.6544,-79.3807/@43.6544,-79.3807/");
    auto local = Resources::Load<LocationDatabase>("Stores/HostWithPort");
    ASSERT_NE(local, nullptr);
    EXPECT_THAT(local->Data()[0].DirectionsLink(), ::testing::StartsWith("https://localhost:8080/maps/dir//"));
}

TEST_F(StoreDatabasesTest, AMapHostIsAHostNameWithAnOptionalPort) {
    const std::string label63(63, 'a');
    // Three labels of 63, three dots and a last label of 61: 189 + 3 + 61 = 253, the longest name
    // accepted.
    const std::string name253 = fmt::format("{0}.{0}.{0}.{1}", label63, std::string(61, 'b'));
    ASSERT_EQ(name253.size(), 253u);
    // Both ends of the allowed ranges: ports 1 and 65535, a name of one letter, a label of 63. The
    // port does not count towards the length, so name253 with ":443" passes at 257 characters.
    for (const std::string& host :
         {std::string("www.google.com"), std::string("localhost:8080"), std::string("a"), std::string("127.0.0.1:1"),
          std::string("x-1.Example.COM:65535"), label63 + ".com", name253 + ":443"}) {
        SCOPED_TRACE(host);
        const auto stores = LoadWithHost(host);
        ASSERT_NE(stores, nullptr);
        EXPECT_THAT(stores->Data()[0].DirectionsLink(), ::testing::StartsWith("https://" + host + "/maps/dir//"));
    }
}

TEST_F(StoreDatabasesTest, AMapHostThatIsNoHostNameIsRefusedSayingWhy) {
    struct Case {
        std::string host;  // as written in the JSON
        std::string message;
    };
    const std::string label63(63, 'a');
    const std::string name253 = fmt::format("{0}.{0}.{0}.{1}", label63, std::string(61, 'b'));
    // Most messages are given in part. Adding "b" to name253 makes the last label 62 long, still
    // allowed, so the total of 254 is the fault found. The port is all that follows the first
    // colon, hence "80:80". The doubled backslash leaves an escape for the JSON reader, and the
    // message shows the resulting control character as \x1b.
    const Case cases[] = {
        {"...", "\"...\" is not a host name (such as www.example.com): a label is empty"},
        {".example.com", "a label is empty"},
        {"example.com.", "a label is empty"},
        {"maps..example.com", "a label is empty"},
        {"-", "a label starts or ends with a hyphen"},
        {"-maps.example.com", "a label starts or ends with a hyphen"},
        {"maps-.example.com", "a label starts or ends with a hyphen"},
        {label63 + "a.com", "a label is longer than 63 characters"},
        {name253 + "b", "it is longer than 253 characters"},
        {"maps.example.com:0", "the port \"0\" is not a number from 1 to 65535"},
        {"maps.example.com:99999", "the port \"99999\" is not a number from 1 to 65535"},
        {"maps.example.com:", "the port \"\" is not"},
        {"maps.example.com:80:80", "the port \"80:80\" is not"},
        {"maps.example.com:+80", "the port \"+80\" is not"},
        {"maps example.com", "\" \" is not a letter, digit, hyphen or dot"},
        {"maps_example.com", "\"_\" is not a letter, digit, hyphen or dot"},
        {"maps.exa\\u001bmple.com", "\"maps.exa\\x1bmple.com\" is not a host name"},
        {"", "\"\" is not a host name (such as www.example.com): it is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_THAT(
            [&] { LoadWithHost(c.host); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("'LocationDatabase.mapHost': "), HasSubstr(c.message))));
    }
}

TEST_F(StoreDatabasesTest, AHugeMapHostIsQuotedInPart) {
    try {
        // 1 << 20 is 1,048,576 characters; with a limit of 1000 on the message, it can hold no
        // more than a small part of the host.
        LoadWithHost(std::string(1 << 20, 'a'));
        FAIL() << "a host of 1 MB was taken";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, HasSubstr("it is longer than 253 characters"));
        EXPECT_LT(message.size(), 1000u);
    }
}

TEST_F(StoreDatabasesTest, TheAvailabilityTableKeepsEveryLineItCanRead) {
    auto availability = Resources::Load<AvailabilityDatabase>("Stores/Availability");
    ASSERT_NE(availability, nullptr);
    EXPECT_THAT(availability->Data(),
                ElementsAre(AvailabilityByStore{75, "Vantora Lumen", "LM5", "Maple Audio Video"},
                            AvailabilityByStore{98, "Vantora Horizon 8K", "HZ9", "NorthStar Electronics"}));
    const std::string file = DataFile("Availability.tsv");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(file + ":2: Size \"seventy-five\" is not a whole number; line skipped"),
                                      HasSubstr(file + ":3: expected 4 tab-separated fields")));
}

TEST_F(StoreDatabasesTest, AMissingOrUnreadableTableLeavesTheDatabaseEmptyWithAnErrorNamingIt) {
    struct Case {
        const char* database;
        std::string error;
    };
    const Case cases[] = {
        {"Stores/MissingTable", DataFile("NoSuchList.tsv") + ": no such file; LocationDatabase holds no rows"},
        {"Stores/UnreadableTable", DataFile("Folder.tsv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        log.Clear();
        auto stores = Resources::Load<LocationDatabase>(c.database);
        // A table that cannot be read is logged and the load still returns a database, so users of
        // it meet an empty list and not null.
        ASSERT_NE(stores, nullptr);
        EXPECT_TRUE(stores->Data().empty());
        EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr(c.error), HasSubstr("holds no rows"))));
    }
}

TEST_F(StoreDatabasesTest, ADatabaseFileThatCannotNameItsRowsFailsToLoad) {
    struct Case {
        const char* database;
        const char* message;
    };
    const Case cases[] = {
        {"Stores/NoTable", "'AvailabilityDatabase.table': names no table under content/data/"},
        {"Stores/TableOutsideData", "'LocationDatabase.table': "},
        {"Stores/InlineRows", "'AvailabilityDatabase.table': the rows come from the table; leave out \"data\""},
        {"Stores/UrlAsHost", "'LocationDatabase.mapHost': \"https://maps.example.com\" is not a host name"},
        {"Stores/NoHost", "'LocationDatabase.mapHost': \"\" is not a host name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.database);
        // The message has to name the JSON file, not the table, because the fault is in a field of
        // the former.
        const std::string file = (Fixtures() / "resources" / (std::string(c.database) + ".json")).string();
        EXPECT_THAT([&] { Resources::Load<DataAsset>(c.database); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(file), HasSubstr(c.message))));
    }
}

}  // namespace
