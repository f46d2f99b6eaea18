/*
 * Drives the page that lists the stores near the user, in the app running on a simulated phone. A
 * test first calls Open, which plays a short script to start the app and then opens the page;
 * after that it taps objects by name and runs simulated time on, so waits and fades take their
 * course. The outcome is read back from the texts in the scene, the log, the analytics trace and
 * the links opened. Two parameterized suites share the fixture: one for the line and size chosen
 * on opening, one for the states of a search over time.
 */
#include "stores/WhereToBuyPageController.h"

#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"
#include "stores/LocationService.h"

#include "tests/shell/ShellFixture.h"

#include "catalogue/LinePage.h"
#include "catalogue/ListingPage.h"

#include "framework/navigation/INavigatorExtensions.h"

#include "engine/content/Picture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace StoresTests {
namespace {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;
using Sim::RunStatus;

constexpr const char* NoLine = "WhereToBuy initialized without argument Bundle. Getting Default";
constexpr const char* NoSize = "WhereToBuy initialized without size key or valid size. Getting Default";
// The third store listed for the Lumen at 85 inches from the phone's default position.
constexpr const char* ThirdStoresDirections = "https://www.google.com/maps/dir//43.6479,-79.4/@43.6479,-79.4/";

// The app on the simulated phone, started on the listing (the development entry), with the page
// opened on top of it by code, as the AR page's details button opens it.
class WhereToBuyPageTest : public ShellTests::ShellFixture {
protected:
    WhereToBuyPageTest() { testStartingPage = "ListingPage"; }

    // Starts the app, then opens the page with `args` (none for null) and lets its fade end.
    void Open(std::shared_ptr<Bundle> args, const std::string& setUp = "") {
        // The lines of setUp stand before the start, so permissions and location are settled when
        // the app comes up.
        ASSERT_EQ(Play(setUp + "start dev\nwait 1\n"), RunStatus::Passed) << report_.str();
        // Marks the end of the start-up records; InfoLinesSinceOpen reads from here.
        logsBefore = session_->Logs().Records().size();
        MVC::App::Navigation::INavigatorExtensions::NavigateFade(
            *App().Navigator(), PageType::Of<WhereToBuyPageController>(), std::move(args));
        session_->RunFor(1);
    }

    static std::shared_ptr<Bundle> Arguments(std::optional<std::string> line, std::optional<std::int32_t> size) {
        auto args = std::make_shared<Bundle>();
        if (line) args->Add(LinePage::LineKey, *line);
        if (size) args->Add(LinePage::SizeKey, *size);
        return args;
    }

    // The active objects of that name, in scene order.
    std::vector<Engine::GameObject*> All(const std::string& name) const {
        std::vector<Engine::GameObject*> found;
        session_->GetScene().ForEachObject([&](Engine::GameObject& object) {
            // An object marked for destruction may still be in the scene; counting it would mix
            // rows being removed with those that replace them.
            if (object.Name() == name && object.ActiveInHierarchy() && !object.IsMarkedForDestroy()) {
                found.push_back(&object);
            }
        });
        return found;
    }
    std::string TextOf(const std::string& name, std::size_t index = 0) const {
        return All(name).at(index)->GetComponentInChildren<Engine::UI::Text>()->GetText();
    }
    // The text of a line the page shows only now and then; empty while it is hidden.
    std::string ShownText(const std::string& name) const {
        const auto shown = All(name);
        return shown.empty() ? "" : TextOf(name);
    }
    // In scene order like the buttons, so entry 2 belongs to LocationButton 2.
    std::vector<std::string> Addresses() const {
        std::vector<std::string> addresses;
        for (std::size_t i = 0; i < All("AddressText").size(); ++i) addresses.push_back(TextOf("AddressText", i));
        return addresses;
    }
    void Tap(const std::string& name, std::size_t index = 0) {
        // Calls the button itself, not a point on the screen, and then runs a frame so that the
        // effects can be read.
        All(name).at(index)->GetComponent<Engine::UI::Button>()->Tap();
        session_->RunFrame();
    }
    // The sizes the chooser offers, the selected one marked with a star.
    std::vector<std::string> Chooser() const {
        std::vector<std::string> sizes;
        for (Engine::GameObject* option : All("SizeOptionToggle")) {
            // The entry is added after its label is read, so sizes.size() is the index of the
            // current toggle: two entries are in when the third label is read.
            sizes.push_back(TextOf("SizeLabelText", sizes.size()) +
                            (option->GetComponent<Engine::UI::Toggle>()->IsOn() ? "*" : ""));
        }
        return sizes;
    }
    std::vector<std::string> InfoLinesSinceOpen() const {
        std::vector<std::string> lines;
        const auto& records = session_->Logs().Records();
        for (std::size_t i = logsBefore; i < records.size(); ++i) {
            if (records[i].level == Engine::LogLevel::Info && records[i].text.starts_with("WhereToBuy")) {
                lines.push_back(records[i].text);
            }
        }
        return lines;
    }
    // The events that reached the analytics SDK with their parameters: "ChangeSize Size=85".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& record : TraceRecords("analytics")) {
            if (record["op"] != "event") continue;
            std::string text = record["name"].get<std::string>();
            for (const auto& param : record["params"]) {
                text += " " + param[0].get<std::string>() + "=" + param[1].get<std::string>();
            }
            events.push_back(text);
        }
        return events;
    }
    // Proceeds in the open prompt, then closes it; the links opened so far.
    std::vector<std::string> ProceedAndClose() {
        Tap("ProceedButton");
        // Read between the two taps, so a link that closing opened would not be in it. The list
        // goes back to the start of the app, so a test that proceeds once expects one link.
        std::vector<std::string> opened = phone_.App().OpenedLinks();
        Tap("NavigationModalClose");
        session_->RunFor(0.5);
        return opened;
    }
    // Neither of the prompt's buttons carries an action of a prompt opened before.
    void ExpectNoPromptActions() const {
        // An action left on a button would run again with the next store's. All() sees active
        // objects, so this relies on the buttons staying active while the prompt is closed.
        EXPECT_EQ(All("ProceedButton").at(0)->GetComponent<Engine::UI::Button>()->OnClick.Count(), 0u);
        EXPECT_EQ(All("NavigationModalClose").at(0)->GetComponent<Engine::UI::Button>()->OnClick.Count(), 0u);
    }
    // Searches with the permission granted, and waits for the list.
    void Search() {
        // Granted before the tap, so the search does not wait for the dialog; a position takes up
        // to a second, which 1.1 s covers.
        phone_.Permissions().Grant("android.permission.ACCESS_COARSE_LOCATION");
        Tap("SearchButton");
        session_->RunFor(1.1);
    }

    std::size_t logsBefore = 0;
};

struct ArgumentsCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    std::string name;
    std::optional<std::string> line;  // nothing: no Bundle at all when size is nothing too
    std::optional<std::int32_t> size;
    std::string shown;
    std::vector<std::string> chooser;
    std::vector<std::string> logLines;
    std::string notice = "";  // empty: none shown
};

void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class WhereToBuyArgumentsTest : public WhereToBuyPageTest, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(WhereToBuyArgumentsTest, ChoosesTheLineAndSizeFallingBackWithAnInformationLine) {
    const ArgumentsCase& c = GetParam();
    // With neither value the page gets a null Bundle, not an empty one.
    Open(c.line || c.size ? Arguments(c.line, c.size) : nullptr);
    EXPECT_EQ(TextOf("ProductNameText"), c.shown);
    EXPECT_EQ(Chooser(), c.chooser);
    EXPECT_EQ(InfoLinesSinceOpen(), c.logLines);
    // The size as the event gives it: the starred entry without its last two characters, the inch
    // mark and the star, so 85"* becomes 85.
    const std::string selected = c.chooser.empty() ? "" : [&] {
        for (const std::string& size : c.chooser) {
            if (size.ends_with("*")) return size.substr(0, size.size() - 2);
        }
        return std::string();
    }();
    // One event in all, and for the size chosen, not the one asked for: 65 leads to Size=75.
    EXPECT_THAT(Events(), testing::ElementsAre("ChangeSize Size=" + selected));
    EXPECT_THAT(AnalyticsCalls(), testing::Contains("screen ProductDetails"));
    EXPECT_EQ(ShownText("SizeNoticeText"), c.notice);
}

// The sizes 55, 65 and 75 all fall back to the default with NoSize logged, so 75 logs it although
// the outcome is 75. A size is kept when the line falls back: an unknown line at 85 gives the
// Lumen at 85. The notice about online sale is expected for 65 and not for 55, which the line
// lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhereToBuyArgumentsTest,
    testing::Values(
        ArgumentsCase{"no_bundle", {}, {}, "Vantora Lumen 75\"", {"75\"*", "85\""}, {NoLine, NoSize}},
        ArgumentsCase{
            "a_line_at_85", "Vantora Horizon 8K", 85, "Vantora Horizon 8K 85\"", {"75\"", "85\"*", "98\""}, {}},
        ArgumentsCase{"a_size_below_75",
                      "Vantora Horizon 8K",
                      65,
                      "Vantora Horizon 8K 75\"",
                      {"75\"*", "85\"", "98\""},
                      {NoSize},
                      "65\" is sold online only. Nearest size in stores: 75\"."},
        ArgumentsCase{"a_size_below_75_the_line_lacks",
                      "Vantora Horizon 8K",
                      55,
                      "Vantora Horizon 8K 75\"",
                      {"75\"*", "85\"", "98\""},
                      {NoSize}},
        ArgumentsCase{
            "exactly_75", "Vantora Horizon 8K", 75, "Vantora Horizon 8K 75\"", {"75\"*", "85\"", "98\""}, {NoSize}},
        ArgumentsCase{
            "no_size", "Vantora Cinema", {}, "Vantora Cinema 75\"", {"75\"*", "85\"", "98\"", "115\""}, {NoSize}},
        ArgumentsCase{
            "a_line_the_catalogue_lacks", "Vantora Nonesuch", 85, "Vantora Lumen 85\"", {"75\"", "85\"*"}, {NoLine}},
        ArgumentsCase{"a_size_the_line_lacks", "Vantora Lumen", 98, "Vantora Lumen 75\"", {"75\"*", "85\""}, {NoSize}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WhereToBuyPageTest, PickingAnotherSizeRecordsTheOldOneOffAndTheNewOneOn) {
    Open(Arguments("Vantora Lumen", 75));
    All("SizeOptionToggle").at(1)->GetComponent<Engine::UI::Toggle>()->Tap();
    session_->RunFrame();
    EXPECT_EQ(TextOf("ProductNameText"), "Vantora Lumen 85\"");
    // The first event comes from opening the page; the tap adds the other two, the old size before
    // the new.
    EXPECT_THAT(Events(), testing::ElementsAre("ChangeSize Size=75", "ChangeSize Size=75", "ChangeSize Size=85"));
}

TEST_F(WhereToBuyPageTest, ASecondSearchDuringTheFirstsWaitListsTheStoresOnce) {
    Open(Arguments("Vantora Lumen", 85));
    phone_.Permissions().Grant("android.permission.ACCESS_COARSE_LOCATION");
    Tap("SearchButton");
    session_->RunFor(0.5);
    Tap("SearchButton");
    // Long enough for both waits to end, so a second list would be there to be counted.
    session_->RunFor(2);
    EXPECT_EQ(All("LocationButton").size(), WhereToBuyPageController::ListedStores);
    EXPECT_EQ(TextOf("AddressText", 7), "1090 Don Mills Rd");
}

TEST_F(WhereToBuyPageTest, OnlyTheOpenPromptsStoreIsLinkedAndAClosedPromptLeavesNoActions) {
    Open(Arguments("Vantora Lumen", 85));
    Search();
    // Opened and closed without proceeding, twice, so that a store's action left behind would show
    // as a further link or a leftover listener.
    for (int round = 0; round < 2; ++round) {
        Tap("LocationButton", 0);
        session_->RunFor(0.5);
        Tap("NavigationModalClose");
        session_->RunFor(0.5);
    }
    ExpectNoPromptActions();
    Tap("LocationButton", 2);
    session_->RunFor(0.5);
    EXPECT_THAT(ProceedAndClose(), testing::ElementsAre(ThirdStoresDirections));
    std::vector<std::string> prompts;
    for (const std::string& event : Events()) {
        if (event.starts_with("MapPrompt")) prompts.push_back(event);
    }
    EXPECT_THAT(prompts, testing::ElementsAre("MapPromptOpen", "MapPromptClose", "MapPromptOpen", "MapPromptClose",
                                              "MapPromptOpen", "MapPromptClose"));
}

// A quick finger reaches another row while the prompt still fades in; Proceed used to open every
// store tapped since the prompt last closed.
TEST_F(WhereToBuyPageTest, AStoreTappedWhileThePromptFadesInTakesThePromptOver) {
    Open(Arguments("Vantora Lumen", 85));
    Search();
    Tap("LocationButton", 0);
    // Less than the fade needs, so the second tap meets a prompt that is still coming up.
    session_->RunFor(0.1);
    Tap("LocationButton", 2);
    session_->RunFor(0.5);
    EXPECT_THAT(ProceedAndClose(), testing::ElementsAre(ThirdStoresDirections));
    ExpectNoPromptActions();
}

TEST_F(WhereToBuyPageTest, ATurnKeepsTheSizeAndTheStoresListedAndTheirPromptsNameTheStore) {
    Open(Arguments("Vantora Cinema", 98));
    Search();
    const std::vector<std::string> listed = Addresses();
    ASSERT_EQ(listed.size(), 8u);
    phone_.Screen().SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    session_->RunFor(0.5);
    EXPECT_EQ(TextOf("ProductNameText"), "Vantora Cinema 98\"");
    EXPECT_EQ(Chooser(), (std::vector<std::string>{"75\"", "85\"", "98\"*", "115\""}));
    EXPECT_TRUE(All("HamburgerButton").empty());  // the landscape view has none
    EXPECT_EQ(Addresses(), listed);
    EXPECT_EQ(ShownText("SearchStatusText"), "");

    // The prompt says which store it leads to.
    Tap("LocationButton", 2);
    session_->RunFor(0.5);
    EXPECT_EQ(TextOf("PromptStoreText"), TextOf("StorenameText", 2));
    EXPECT_EQ(TextOf("PromptAddressText"), listed.at(2));
    Tap("ProceedButton");
    // Two links would mean that the turn had attached an action twice.
    EXPECT_EQ(phone_.App().OpenedLinks().size(), 1u);
}

// The status line under the search button and the stores listed, at moments of a search begun
// with the phone set up as `setUp` says, and the screen turned at `turnAt` (if ever): the search
// goes on across the turn.
struct SearchCase {
    std::string name;
    std::string setUp;
    // Has to lie before the last moment, or the turn is never made and the check at the end fails.
    std::optional<double> turnAt;  // seconds after the tap
    struct Moment {
        double at;  // seconds after the tap
        StoreSearchStatus status;
        std::size_t rows;
    };
    // In rising order: the test runs time forward from one to the next.
    std::vector<Moment> moments;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

class WhereToBuySearchTest : public WhereToBuyPageTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(WhereToBuySearchTest, TheStatusLineSaysWhereTheSearchStandsUntilTheStoresAreListed) {
    const SearchCase& c = GetParam();
    Open(Arguments("Vantora Lumen", 85), c.setUp);
    // Taken before Tap, which runs a frame. Waits are worked out from this time and not added up,
    // so the frames run in between do not shift the later moments: for 0.9 and then 1.1 the second
    // run is about 0.2 s.
    const double tapped = Engine::Time::SinceStart();
    Tap("SearchButton");
    bool turned = false;
    for (const SearchCase::Moment& moment : c.moments) {
        SCOPED_TRACE(testing::Message() << moment.at << " s after the tap");
        // Turns on the way to the first moment after turnAt: with 1.5 and a moment at 2, time runs
        // to 1.5, the phone turns, and the run goes on to 2.
        if (c.turnAt && !turned && *c.turnAt < moment.at) {
            session_->RunFor(tapped + *c.turnAt - Engine::Time::SinceStart());
            phone_.Screen().SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
            turned = true;
        }
        session_->RunFor(tapped + moment.at - Engine::Time::SinceStart());
        // ShownText is empty for a hidden line, so a status with an empty message matches that
        // too.
        EXPECT_EQ(ShownText("SearchStatusText"), StatusMessage(moment.status));
        EXPECT_EQ(All("LocationButton").size(), moment.rows);
    }
    if (c.turnAt) {
        EXPECT_TRUE(turned);
        EXPECT_TRUE(All("HamburgerButton").empty());
    }
}

using Status = StoreSearchStatus;
// Ends in a line break so that a case can append further lines to the script.
const std::string Granted = "permission location granted\n";

// The moments stand close on both sides of a change: 2.9 and 3.2 around a position that comes
// after 3 s, 9.9 and 10.1 around the limit of ten seconds, with the position not due until 15. The
// dialog's answer falls between 0.4 and 0.6; when it grants, the stores are there by 1.6. In the
// turned cases the search has to keep these times across the change of view.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhereToBuySearchTest,
    testing::Values(
        SearchCase{
            "a_position_within_the_second", Granted, {}, {{0.9, Status::FindingLocation, 0}, {1.1, Status::Listed, 8}}},
        SearchCase{"a_slow_position_is_waited_for",
                   Granted + "location 43.6532 -79.3832 after 3\n",
                   {},
                   {{1.5, Status::FindingLocation, 0}, {2.9, Status::FindingLocation, 0}, {3.2, Status::Listed, 8}}},
        SearchCase{"no_position_within_ten_seconds",
                   Granted + "location 43.6532 -79.3832 after 15\n",
                   {},
                   {{9.9, Status::FindingLocation, 0}, {10.1, Status::NoPosition, 0}}},
        SearchCase{"location_switched_off", Granted + "location off\n", {}, {{1.1, Status::LocationOff, 0}}},
        SearchCase{"the_location_service_fails", Granted + "location fail\n", {}, {{1.1, Status::NoPosition, 0}}},
        SearchCase{"the_permission_refused",
                   "permission location denied\n",
                   {},
                   {{0.4, Status::AskingPermission, 0},
                    {0.6, Status::PermissionRefused, 0},
                    {3, Status::PermissionRefused, 0}}},
        SearchCase{"the_permission_granted_in_the_dialog",
                   "permission location ask-grant\n",
                   {},
                   {{0.4, Status::AskingPermission, 0}, {0.6, Status::FindingLocation, 0}, {1.6, Status::Listed, 8}}},
        SearchCase{"turned_after_the_stores_are_listed", Granted, 1.5, {{2, Status::Listed, 8}}},
        SearchCase{"turned_while_the_search_waits",
                   Granted + "location 43.6532 -79.3832 after 3\n",
                   1.5,
                   {{2, Status::FindingLocation, 0}, {3.2, Status::Listed, 8}}},
        SearchCase{"turned_while_the_dialog_asks",
                   "permission location denied\n",
                   0.2,
                   {{0.4, Status::AskingPermission, 0}, {0.6, Status::PermissionRefused, 0}}}),
    [](const auto& info) { return info.param.name; });

// Names too long for a row end in an ellipsis before the distance, and names in Chinese, Japanese
// and Korean are drawn in their own characters (in boxes, two names of as many characters drew
// alike).
TEST_F(WhereToBuyPageTest, StoreRowsFitLongNamesAndDrawCjkNames) {
    auto stores = std::make_shared<LocationDatabase>();
    const auto store = [](std::string name, float latitude) {
        Location location;
        location.Name = std::move(name);
        location.Address = "1 Front St";
        location.Latitude = latitude;
        location.Longitude = -79.3832f;
        return location;
    };
    // Latitudes 0.0001 degree apart, about 11 m, give the rows different distances and so a fixed
    // order, on which the indexes below depend. The second and third names have six characters
    // each.
    stores->Init({store("Great Lakes Television & Home Theatre Clearance Centre", 43.6533f),
                  store("\u6771\u4EAC\u30C6\u30EC\u30D3\u9928", 43.6534f),
                  store("\uC11C\uC6B8\uC804\uC790\uC0C1\uAC00", 43.6535f)});
    Open(Arguments("Vantora Lumen", 85));
    // Done after Open, when the service is in the scene, and before the search that asks it. The
    // availability table has no rows, so no store is left out for its company and all three are
    // listed.
    session_->GetScene().ForEachObject([&](Engine::GameObject& object) {
        if (auto* service = object.GetComponent<LocationService>()) {
            service->SetDatabases(stores, std::make_shared<AvailabilityDatabase>());
        }
    });
    Search();
    ASSERT_EQ(All("LocationButton").size(), 3u);
    const Engine::Picture& screen = session_->Renderer().Snapshot();
    // The pixels of an object's rectangle, rows top first.
    const auto pixels = [&](const std::string& name, std::size_t index) {
        const Engine::Rect rect = All(name).at(index)->GetRectTransform()->WorldRect();
        std::vector<Engine::Rgba8> inside;
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y) {
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x) {
                // The rectangle and the picture count rows from opposite edges: in a picture 100
                // high, y = 0 reads row 99.
                inside.push_back(screen.GetPixel(x, screen.Height() - 1 - y));
            }
        }
        return inside;
    };
    const std::vector<Engine::Rgba8> distance = pixels("DistanceText", 0);
    // A pixel bright in all three channels is taken for a letter of the name, so the distance
    // itself has to be drawn in another colour.
    EXPECT_TRUE(std::none_of(distance.begin(), distance.end(), [](Engine::Rgba8 p) {
        return p.r > 200 && p.g > 200 && p.b > 200;
    })) << "the long name runs into the distance";
    EXPECT_NE(pixels("StorenameText", 1), pixels("StorenameText", 2));
}

// The user refuses, the page goes, and the permission is granted later in the system settings: the
// wait that still polls runs its continuation, which finds the page gone.
TEST_F(WhereToBuyPageTest, LeavingThePageStopsTheLocationServiceAndALateGrantSearchesNothing) {
    Open(Arguments("Vantora Lumen", 85), "permission location ask-deny\n");
    Tap("SearchButton");
    session_->RunFor(1);
    session_->PressBack();
    session_->RunFor(1);
    EXPECT_NE(std::dynamic_pointer_cast<ListingPage>(App().Navigator()->Top()->Element()), nullptr);
    phone_.Permissions().Grant("android.permission.ACCESS_COARSE_LOCATION");
    // Time enough for the late grant to be noticed and for a position, had one been asked for, to
    // arrive.
    session_->RunFor(2);
    std::vector<std::string> location;
    for (const auto& record : TraceRecords("location")) location.push_back(record["event"].get<std::string>());
    // Leaving the page stops the service even though no search had got as far as using it; a
    // search after the grant would add further events.
    EXPECT_EQ(location, (std::vector<std::string>{"stop"}));
}

}  // namespace
}  // namespace StoresTests
