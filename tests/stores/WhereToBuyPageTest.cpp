#include "stores/WhereToBuyPageController.h"

#include "tests/shell/ShellFixture.h"

#include "catalogue/ListingPage.h"

#include "framework/navigation/INavigatorExtensions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gmock/gmock.h>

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
        ASSERT_EQ(Play(setUp + "start dev\nwait 1\n"), RunStatus::Passed) << report_.str();
        logsBefore = session_->Logs().Records().size();
        MVC::App::Navigation::INavigatorExtensions::NavigateFade(
            *App().Navigator(), PageType::Of<WhereToBuyPageController>(), std::move(args));
        session_->RunFor(1);
    }

    static std::shared_ptr<Bundle> Arguments(std::optional<std::string> line, std::optional<std::int32_t> size) {
        auto args = std::make_shared<Bundle>();
        if (line) args->Add(WhereToBuyPageController::CollectionKey, *line);
        if (size) args->Add(WhereToBuyPageController::DeviceSizeKey, *size);
        return args;
    }

    // The active objects of that name, in scene order.
    std::vector<Engine::GameObject*> All(const std::string& name) const {
        std::vector<Engine::GameObject*> found;
        session_->GetScene().ForEachObject([&](Engine::GameObject& object) {
            if (object.Name() == name && object.ActiveInHierarchy() && !object.IsMarkedForDestroy()) {
                found.push_back(&object);
            }
        });
        return found;
    }
    std::string TextOf(const std::string& name, std::size_t index = 0) const {
        return All(name).at(index)->GetComponentInChildren<Engine::UI::Text>()->GetText();
    }
    void Tap(const std::string& name, std::size_t index = 0) {
        All(name).at(index)->GetComponent<Engine::UI::Button>()->Tap();
        session_->RunFrame();
    }
    // The sizes the chooser offers, the selected one marked with a star.
    std::vector<std::string> Chooser() const {
        std::vector<std::string> sizes;
        for (Engine::GameObject* option : All("SizeOptionToggle")) {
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
        std::vector<std::string> opened = phone_.App().OpenedLinks();
        Tap("NavigationModalClose");
        session_->RunFor(0.5);
        return opened;
    }
    // Neither of the prompt's buttons carries an action of a prompt opened before.
    void ExpectNoPromptActions() const {
        EXPECT_EQ(All("ProceedButton").at(0)->GetComponent<Engine::UI::Button>()->OnClick.Count(), 0u);
        EXPECT_EQ(All("NavigationModalClose").at(0)->GetComponent<Engine::UI::Button>()->OnClick.Count(), 0u);
    }
    // Searches with the permission granted, and waits for the list.
    void Search() {
        phone_.Permissions().Grant("android.permission.ACCESS_COARSE_LOCATION");
        Tap("SearchButton");
        session_->RunFor(1.1);
    }

    std::size_t logsBefore = 0;
};

struct ArgumentsCase {
    std::string name;
    std::optional<std::string> line;  // nothing: no Bundle at all when size is nothing too
    std::optional<std::int32_t> size;
    std::string shown;
    std::vector<std::string> chooser;
    std::vector<std::string> logLines;
};

void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class WhereToBuyArgumentsTest : public WhereToBuyPageTest, public testing::WithParamInterface<ArgumentsCase> {};

TEST_P(WhereToBuyArgumentsTest, ChoosesTheLineAndSizeFallingBackWithAnInformationLine) {
    const ArgumentsCase& c = GetParam();
    Open(c.line || c.size ? Arguments(c.line, c.size) : nullptr);
    EXPECT_EQ(TextOf("ProductNameText"), c.shown);
    EXPECT_EQ(Chooser(), c.chooser);
    EXPECT_EQ(InfoLinesSinceOpen(), c.logLines);
    const std::string selected = c.chooser.empty() ? "" : [&] {
        for (const std::string& size : c.chooser) {
            if (size.ends_with("*")) return size.substr(0, size.size() - 2);
        }
        return std::string();
    }();
    EXPECT_THAT(Events(), testing::ElementsAre("ChangeSize Size=" + selected));
    EXPECT_THAT(AnalyticsCalls(), testing::Contains("screen ProductDetails"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhereToBuyArgumentsTest,
    testing::Values(
        ArgumentsCase{"no_bundle", {}, {}, "Vantora Lumen 75\"", {"75\"*", "85\""}, {NoLine, NoSize}},
        ArgumentsCase{"a_line_at_85", "Vantora Horizon 8K", 85, "Vantora Horizon 8K 85\"", {"75\"", "85\"*", "98\""}, {}},
        ArgumentsCase{"a_size_below_75", "Vantora Horizon 8K", 65, "Vantora Horizon 8K 75\"", {"75\"*", "85\"", "98\""},
                      {NoSize}},
        ArgumentsCase{"exactly_75", "Vantora Horizon 8K", 75, "Vantora Horizon 8K 75\"", {"75\"*", "85\"", "98\""},
                      {NoSize}},
        ArgumentsCase{"no_size", "Vantora Cinema", {}, "Vantora Cinema 75\"", {"75\"*", "85\"", "98\"", "115\""},
                      {NoSize}},
        ArgumentsCase{"a_line_the_catalogue_lacks", "Vantora Nonesuch", 85, "Vantora Lumen 85\"", {"75\"", "85\"*"},
                      {NoLine}},
        ArgumentsCase{"a_size_the_line_lacks", "Vantora Lumen", 98, "Vantora Lumen 75\"", {"75\"*", "85\""}, {NoSize}}),
    [](const auto& info) { return info.param.name; });

TEST_F(WhereToBuyPageTest, PickingAnotherSizeRecordsTheOldOneOffAndTheNewOneOn) {
    Open(Arguments("Vantora Lumen", 75));
    All("SizeOptionToggle").at(1)->GetComponent<Engine::UI::Toggle>()->Tap();
    session_->RunFrame();
    EXPECT_EQ(TextOf("ProductNameText"), "Vantora Lumen 85\"");
    EXPECT_THAT(Events(), testing::ElementsAre("ChangeSize Size=75", "ChangeSize Size=75", "ChangeSize Size=85"));
}

TEST_F(WhereToBuyPageTest, ASecondSearchDuringTheFirstsWaitListsTheStoresOnce) {
    Open(Arguments("Vantora Lumen", 85));
    phone_.Permissions().Grant("android.permission.ACCESS_COARSE_LOCATION");
    Tap("SearchButton");
    session_->RunFor(0.5);
    Tap("SearchButton");
    session_->RunFor(2);
    EXPECT_EQ(All("LocationButton").size(), WhereToBuyPageController::ListedStores);
    EXPECT_EQ(TextOf("AddressText", 7), "1090 Don Mills Rd");
}

TEST_F(WhereToBuyPageTest, OnlyTheOpenPromptsStoreIsLinkedAndAClosedPromptLeavesNoActions) {
    Open(Arguments("Vantora Lumen", 85));
    Search();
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
    session_->RunFor(0.1);
    Tap("LocationButton", 2);
    session_->RunFor(0.5);
    EXPECT_THAT(ProceedAndClose(), testing::ElementsAre(ThirdStoresDirections));
    ExpectNoPromptActions();
}

TEST_F(WhereToBuyPageTest, ATurnBuildsTheViewAgainWithTheSizeKeptAndNoStores) {
    Open(Arguments("Vantora Cinema", 98));
    Search();
    ASSERT_EQ(All("LocationButton").size(), 8u);
    phone_.Screen().SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    session_->RunFor(0.5);
    EXPECT_EQ(TextOf("ProductNameText"), "Vantora Cinema 98\"");
    EXPECT_EQ(Chooser(), (std::vector<std::string>{"75\"", "85\"", "98\"*", "115\""}));
    EXPECT_TRUE(All("LocationButton").empty());
    EXPECT_TRUE(All("HamburgerButton").empty());  // the landscape view has none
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
    session_->RunFor(2);
    std::vector<std::string> location;
    for (const auto& record : TraceRecords("location")) location.push_back(record["event"].get<std::string>());
    EXPECT_EQ(location, (std::vector<std::string>{"stop"}));
}

}  // namespace
}  // namespace StoresTests
