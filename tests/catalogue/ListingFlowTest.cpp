#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace CatalogueTest {
namespace {

using Sim::RunStatus;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The app as it ships on the simulated phone, with the analytics records read back from the trace.
class ListingFlowTest : public ShellTests::ShellFixture {
protected:
    static std::string Script() {
        std::ifstream file(std::filesystem::path(VANTORA_SOURCE_DIR) / "tests" / "scenarios" / "catalogue" /
                           "listing.scn");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // "screen NAME" and "event NAME k=v ...", in the order they reached the SDK.
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        for (const auto& record : TraceRecords("analytics")) {
            if (record["op"] != "screen" && record["op"] != "event") continue;
            std::string line = record["op"].get<std::string>() + " " + record["name"].get<std::string>();
            for (const auto& param : record["params"]) {
                line += " " + param[0].get<std::string>() + "=" + param[1].get<std::string>();
            }
            records.push_back(line);
        }
        return records;
    }
};

TEST_F(ListingFlowTest, TheVisitRecordsEachScreenAndTouchOfTheListingInOrder) {
    ASSERT_EQ(Play(Script()), RunStatus::Passed) << report_.str();
    EXPECT_THAT(Records(), ElementsAreArray({
                               "screen Tutorial1",
                               "screen Tutorial2",
                               "event Continue",
                               "screen ListingPage",
                               "event Continue",
                               // filtered by size and resolution, then closed
                               "event OpenFilter",
                               "screen Filter",
                               "event Filter Size=85",
                               "event Filter Resolution=8K",
                               "event CloseFilter",
                               "screen ListingPage",
                               // after the turn: opened and closed with the back key, restoring nothing
                               "event OpenFilter",
                               "screen Filter",
                               "event CloseFilter",
                               "screen ListingPage",
                               // a size button: the AR page is made, and its first view reports the
                               // size, before the click is recorded
                               "screen AR",
                               "event SelectSize modelName=Vantora Cinema size=98",
                               "event ViewSize modelName=Vantora Cinema size=98",
                               // the filter cleared
                               "event OpenFilter",
                               "screen Filter",
                               "event Filter Size=Any",
                               "event Filter Resolution=Any",
                               "event CloseFilter",
                               "screen ListingPage",
                               // the main button of the entry scrolled into view
                               "screen AR",
                               "event SelectSize modelName=Vantora Cinema size=75",
                               "event ViewInSpace modelName=Vantora Cinema",
                           }));
}

// In landscape the last two entries lie below the list's area: they show, and take a tap, only
// once the list is dragged up; in portrait every entry fits.
struct TapCase {
    std::string name;
    std::string lines;   // after the tutorial, on the listing
    std::string report;  // empty: the run passes
};

void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class ListingTapTest : public ListingFlowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ListingTapTest, ReachesOnlyAnEntryThatShows) {
    const RunStatus status = Play("start\nwait 1\ntap NextButton\nwait 1\ntap NextButton\nwait 1\n" + GetParam().lines);
    EXPECT_EQ(report_.str(), GetParam().report);
    EXPECT_EQ(status, GetParam().report.empty() ? RunStatus::Passed : RunStatus::Failed);
}

const char* OpensCinema = "tap ViewInSpaceButton#6\nwait 1\nexpect text ModelNameText \"Vantora Cinema\"\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ListingTapTest,
    ::testing::Values(
        TapCase{"portrait", OpensCinema, ""},
        TapCase{"landscape_dragged_up",
                std::string("rotate landscape-left\nwait 0.5\ndrag 1600 300 1600 900 0.5\n") + OpensCinema, ""},
        TapCase{"landscape_below_the_screen", std::string("rotate landscape-left\nwait 0.5\n") + OpensCinema,
                "line 9: tap ViewInSpaceButton#6: ViewInSpaceButton#6 is outside the 2340x1080 screen: its centre is "
                "at (1120, -170.5)\n"
                "line 11: expect text ModelNameText \"Vantora Cinema\": no active object named ModelNameText\n"},
        TapCase{"landscape_below_the_list", "rotate landscape-left\nwait 0.5\ntap ViewInSpaceButton#5\n",
                "line 9: tap ViewInSpaceButton#5: ViewInSpaceButton#5 is clipped away: its centre (1120, 4.5) lies "
                "outside the mask of Window/Frame/ListingPage/SafeArea/ListScroll\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace CatalogueTest
