/*
 * Drives the listing page together with its filter panel and entries, in a scene on fake devices.
 * A test writes catalogue lines through Open, acts through the page's handlers or the view's own
 * controls, and reads the outcome as row titles, dropdown options and SDK records. View and Entry
 * search the scene anew at each call, because a turn builds a new view and a filter change
 * replaces the rows; a reference kept across either may be stale. Some steps need a frame in
 * between, for the panel to connect its controls or for replaced rows to go.
 */
#include "tests/catalogue/ListingTestBed.h"

#include "engine/core/Errors.h"
#include "engine/ui/Dropdown.h"

#include <gmock/gmock.h>

#include <optional>

namespace CatalogueTest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Four lines in array order; Charlie and Delta share an index, Charlie's label differs from the
// others' only in letter case.
const std::vector<LineSpec> FourLines = {
    {"Alpha", 3, "4K UHD", {65, 75, 85}},
    {"Bravo", 1, "8K", {75, 82}},
    {"Charlie", 2, "4k uhd", {85, 55, 75}},
    {"Delta", 2, "4K UHD", {55, 65, 75, 85}},
};

class ListingPageTest : public ListingTestBed {};

TEST_F(ListingPageTest, ListsTheLinesByIndexKeepingArrayOrderForEqualIndexes) {
    Open(FourLines);
    // The indexes are 1, 2, 2 and 3; Charlie comes before Delta only because it stands first in
    // the array, so the sort must be stable.
    EXPECT_THAT(Rows(), ElementsAre("Bravo", "Charlie", "Delta", "Alpha"));
    // The list's height follows its rows at 175 each, here 700 for four.
    EXPECT_FLOAT_EQ(View().ListView->SizeDelta().y, 4 * 175.0f);
}

TEST_F(ListingPageTest, OffersTheSizesForSaleAndTheLabelsInCultureOrder) {
    ListingPage& page = Open(FourLines);
    // The four lines hold 55, 65, 75, 82 and 85 between them; 55 and 65 fall below the limit, and
    // the repeated 75 and 85 are merged.
    EXPECT_THAT(page.SizeOptions(), ElementsAre(75, 82, 85)) << "75 and up, each once, ascending";
    // Byte order would put "4K UHD" before "4k uhd".
    EXPECT_THAT(page.ResolutionOptions(), ElementsAre("4k uhd", "4K UHD", "8K"));
    // The "any" option takes position 0, so a dropdown value is one more than the position in the
    // page's own list: 85 is third there and value 3 here.
    EXPECT_THAT(View().Filter->SizeDropdown->Options(), ElementsAre("Any Size", "75\"", "82\"", "85\""));
    EXPECT_THAT(View().Filter->ResolutionDropdown->Options(), ElementsAre("Any Resolution", "4k uhd", "4K UHD", "8K"));
}

TEST_F(ListingPageTest, AnEntryShowsItsSizesForSaleSmallestFirst) {
    Open(FourLines);
    struct Case {
        const char* line;
        Strings labels;
    };
    const Case cases[] = {
        {"Delta", {"75\"", "85\""}},
        {"Charlie", {"75\"", "85\""}},  // authored 85, 55, 75
        {"Bravo", {"75\"", "82\""}},
        {"Alpha", {"75\"", "85\""}},
    };
    for (const auto& c : cases) {
        const ListingItem& item = Entry(c.line);
        EXPECT_EQ(SizeLabels(item), c.labels) << c.line;
        EXPECT_EQ(item.Image->Sprite(), Engine::Resources::Load<Engine::Picture>("Picture")) << c.line;
    }
}

TEST_F(ListingPageTest, TheTwoFiltersCombine) {
    ListingPage& page = Open(FourLines);
    struct Case {
        const char* name;
        std::optional<int> size;
        std::optional<std::string> resolution;
        Strings rows;
    };
    // Each case sets both filters, so its rows don't depend on the case before. Size is matched
    // against all of a line's sizes, not just those offered: 65 is no option, yet finds Delta and
    // Alpha. For 82 in 4K UHD, the only line with 82 is Bravo, whose label is 8K, so nothing is
    // left.
    const Case cases[] = {
        {"85 inches: a line with 75 and 82 is left out", 85, std::nullopt, {"Charlie", "Delta", "Alpha"}},
        {"85 inches in 4K UHD: another letter case is another label", 85, "4K UHD", {"Delta", "Alpha"}},
        {"a size below the ones for sale still finds its lines", 65, std::nullopt, {"Delta", "Alpha"}},
        {"nothing matches", 82, "4K UHD", {"no results"}},
        {"any size again", std::nullopt, "4K UHD", {"Delta", "Alpha"}},
        {"any resolution again", std::nullopt, std::nullopt, {"Bravo", "Charlie", "Delta", "Alpha"}},
    };
    for (const auto& c : cases) {
        page.HandleFilterSize(c.size);
        page.HandleFilterResolution(c.resolution);
        // Rows skips the rows already marked for destruction, so the new list can be read before a
        // frame has run.
        EXPECT_EQ(Rows(), c.rows) << c.name;
        // The "no results" row counts as a row, so an empty result is 175 high, not 0.
        EXPECT_FLOAT_EQ(View().ListView->SizeDelta().y, 175.0f * static_cast<float>(c.rows.size())) << c.name;
        loop->RunFrame();
        EXPECT_EQ(Rows(), c.rows) << c.name << ", once the old rows are gone";
        // Counts the children directly, without the skip that Rows makes, to show that the old
        // rows have really left the list after the frame.
        EXPECT_EQ(View().ListView->GetGameObject().Children().size(), c.rows.size()) << c.name;
    }
}

TEST_F(ListingPageTest, ChoicesInThePanelFilterTheListAndAreRecorded) {
    Open(FourLines);
    View().Header->FilterButton->Tap();
    loop->RunFrame();  // the panel starts and connects its dropdowns
    ::Filter& panel = *View().Filter;
    panel.SizeDropdown->SetValue(3);  // 85"
    EXPECT_THAT(Rows(), ElementsAre("Charlie", "Delta", "Alpha"));
    panel.ResolutionDropdown->SetValue(3);  // 8K
    // Bravo is the only 8K line and comes in 75 and 82, so it fails the 85 still chosen; clearing
    // the size on the next step brings it back.
    EXPECT_THAT(Rows(), ElementsAre("no results"));
    panel.SizeDropdown->SetValue(0);
    EXPECT_THAT(Rows(), ElementsAre("Bravo"));
    panel.ResolutionDropdown->SetValue(0);
    EXPECT_THAT(Rows(), ElementsAre("Bravo", "Charlie", "Delta", "Alpha"));
    panel.CloseButton->Tap();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    // The records were not cleared after Open, so the list starts with the listing's own screen
    // and covers the whole visit.
    EXPECT_THAT(
        sdk.calls,
        ElementsAre("screen ListingPage class ListingPage", "event OpenFilter", "screen Filter class Filter",
                    "event Filter Size=85", "event Filter Resolution=8K", "event Filter Size=Any",
                    "event Filter Resolution=Any", "event CloseFilter", "screen ListingPage class ListingPage"));
}

TEST_F(ListingPageTest, ATurnKeepsTheFilterInTheListAndOnTheDropdownsWithoutRecordingIt) {
    ListingPage& page = Open(FourLines);
    page.HandleFilterSize(75);
    page.HandleFilterResolution("4K UHD");
    sdk.calls.clear();
    Turn(Engine::ScreenOrientation::LandscapeLeft);
    // The page object outlives the turn and keeps the filter; only its view is rebuilt, so `page`
    // stays usable while the view must be fetched again.
    EXPECT_EQ(&Page(), &page);
    EXPECT_EQ(View().GetGameObject().Name(), "ListingPage");
    EXPECT_THAT(Rows(), ElementsAre("Delta", "Alpha"));
    EXPECT_EQ(View().Filter->SizeDropdown->CaptionText()->GetText(), "75\"");
    EXPECT_EQ(View().Filter->ResolutionDropdown->CaptionText()->GetText(), "4K UHD");
    EXPECT_FALSE(View().Filter->GetGameObject().ActiveSelf()) << "the new view's panel starts closed";
    EXPECT_TRUE(sdk.calls.empty()) << "restoring the dropdowns raises nothing";
    // The restored panel still reports the user's next choice once opened.
    View().Header->FilterButton->Tap();
    // The new view has a new panel, which needs a frame of its own to start before its dropdowns
    // report anything.
    loop->RunFrame();
    View().Filter->ResolutionDropdown->SetValue(0);
    EXPECT_EQ(page.FilterResolution(), std::nullopt);
    EXPECT_EQ(page.FilterSize(), 75);
    // Only the resolution was cleared; size 75 still applies, and all four lines come in 75.
    EXPECT_THAT(Rows(), ElementsAre("Bravo", "Charlie", "Delta", "Alpha"));
}

TEST_F(ListingPageTest, TheBackKeyClosesAnOpenPanelAndIsOtherwiseLeftToTheNavigator) {
    ListingPage& page = Open(FourLines);
    EXPECT_FALSE(page.HandleBackButtonPressed()) << "closed panel";
    View().Header->FilterButton->Tap();
    sdk.calls.clear();
    // No frame has run since the panel was opened, so its close button is not connected yet; the
    // back key closes it all the same. True tells the caller that the key was used up.
    EXPECT_TRUE(page.HandleBackButtonPressed()) << "open panel";
    EXPECT_FALSE(View().Filter->GetGameObject().ActiveSelf());
    EXPECT_THAT(sdk.calls, ElementsAre("event CloseFilter", "screen ListingPage class ListingPage"));
    EXPECT_EQ(&Page(), &page);
}

TEST_F(ListingPageTest, EntryButtonsOpenTheARPageWithTheLineAndTheSize) {
    Open(FourLines);
    struct Case {
        const char* name;
        const char* line;
        int button;  // -1: the main button, else the size button's position
        int size;
        const char* event;
    };
    // Button positions count the sizes for sale in ascending order, so Bravo's position 1 is 82.
    // Charlie's 75 is neither the first nor the smallest of its authored sizes 85, 55 and 75.
    const Case cases[] = {
        {"the main button opens 75", "Charlie", -1, 75, "event ViewInSpace modelName=Charlie"},
        {"the first size button", "Delta", 0, 75, "event ViewSize modelName=Delta size=75"},
        {"the second size button", "Bravo", 1, 82, "event ViewSize modelName=Bravo size=82"},
    };
    for (const auto& c : cases) {
        sdk.calls.clear();
        ListingItem& item = Entry(c.line);
        if (c.button < 0) {
            item.ViewInSpaceButton->Tap();
        } else {
            item.ButtonHolder->GetGameObject()
                .Children()[static_cast<std::size_t>(c.button)]
                ->GetComponent<Engine::UI::Button>()
                ->Tap();
        }
        // The new page is on top as soon as the tap returns, before any frame; the cast gives null
        // if some other page is there, and the assertion then ends the test.
        auto* ar = dynamic_cast<ARPage*>(Root().Top()->Element().get());
        ASSERT_NE(ar, nullptr) << c.name;
        ASSERT_NE(ar->receivedArgs, nullptr) << c.name;
        EXPECT_EQ(ar->receivedArgs->Get<std::string>("CollectionName"), c.line) << c.name;
        EXPECT_EQ(ar->receivedArgs->Get<std::int32_t>("DeviceSize"), c.size) << c.name;
        // The name and the size are the only arguments passed.
        EXPECT_EQ(ar->receivedArgs->Count(), 2u) << c.name;
        EXPECT_THAT(sdk.calls, ElementsAre(c.event)) << c.name << ": the click is recorded after the navigation starts";
        // The fade must finish before going back, and again after it, so that the next case finds
        // the listing's view active and its entries ready to tap.
        loop->RunFrames(40);  // the fade
        Root().Back();
        loop->RunFrames(40);
    }
}

TEST_F(ListingPageTest, WithoutACatalogueTheListShowsNoResultsAndTheFiltersOnlyTheirAnyOption) {
    ListingPage& page = OpenWithoutCatalogue();
    EXPECT_THAT(Rows(), ElementsAre("no results"));
    // One row's height, for the "no results" row.
    EXPECT_FLOAT_EQ(View().ListView->SizeDelta().y, 175.0f);
    EXPECT_TRUE(page.SizeOptions().empty());
    EXPECT_THAT(View().Filter->SizeDropdown->Options(), ElementsAre("Any Size"));
    EXPECT_THAT(View().Filter->ResolutionDropdown->Options(), ElementsAre("Any Resolution"));
}

TEST_F(ListingPageTest, AnEmptyResolutionLabelIsAnOptionOfItsOwn) {
    ListingPage& page = Open({{"Plain", 1, "", {75}}, {"Sharp", 2, "8K", {75}}});
    EXPECT_THAT(page.ResolutionOptions(), ElementsAre("", "8K"));
    // An empty label is a real filter value, unlike an empty optional, which would let every line
    // through; Sharp is therefore left out.
    page.HandleFilterResolution("");
    EXPECT_THAT(Rows(), ElementsAre("Plain"));
}

TEST_F(ListingPageTest, ConstructionRecordsTheScreenAndTheFilterStartsEmpty) {
    ListingPage& page = Open(FourLines);
    // Opening the page records its screen exactly once, and filling the dropdowns records nothing.
    EXPECT_THAT(sdk.calls, ElementsAre("screen ListingPage class ListingPage"));
    EXPECT_EQ(page.FilterSize(), std::nullopt);
    EXPECT_EQ(page.FilterResolution(), std::nullopt);
}

}  // namespace
}  // namespace CatalogueTest
