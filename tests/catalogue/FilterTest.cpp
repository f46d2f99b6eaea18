/*
 * Tests the filter panel on its own, with no listing page around it: the option lists built from
 * sizes and labels, the selection set from code, and what a user's choice raises and records. The
 * fixture listens to the panel's two events and notes, with each, how many analytics records
 * existed at that moment, so a test can tell which came first. Options and selections can be set
 * while the panel is still hidden, but a test that works a dropdown or button calls Show first,
 * because a control does nothing until the panel has started.
 */
#include "analytics/Analytics.h"
#include "engine/core/ProcessState.h"
#include "tests/support/FakeAnalyticsSdk.h"

#include "catalogue/Filter.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace CatalogueTest {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// A filter panel built in code, hidden as authored, with what its two events raise written down;
// analytics is ready, so its records reach the fake SDK at once.
class FilterTest : public ::testing::Test {
protected:
    FilterTest() {
        devices.Add<Engine::AnalyticsSdk>(sdk);
        Engine::ProcessState::Relaunch();
        Analytics::Initialize();
        sdk.Answer({Engine::DependencyStatus::Available, {}});
        // Drops anything the fake noted during start-up, so a test can compare the whole list with
        // its own records.
        sdk.calls.clear();

        Engine::GameObject& canvas = scene.CreateObject("Canvas", Engine::GameObject::Kind::UI);
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::GameObject& panelObject = canvas.CreateChild("Filter", Engine::GameObject::Kind::UI);
        // Switched off before the component is added, so the panel cannot start until Show; tests
        // can then load options and set values on a panel that has not started yet.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponent<Filter>();
        panel->CloseButton =
            &panelObject.CreateChild("CloseButton", Engine::GameObject::Kind::UI).AddComponent<Engine::UI::Button>();
        panel->SizeDropdown = &MakeDropdown(panelObject, "SizeDropdown");
        panel->ResolutionDropdown = &MakeDropdown(panelObject, "ResolutionDropdown");
        // An empty optional stands for the "any" option and is written as "none", so it cannot be
        // mistaken for a size or a label.
        panel->OnChangeFilterSize.Add(
            [this](std::optional<int> size) { Raised(size ? "size " + std::to_string(*size) : "size none"); });
        panel->OnChangeFilterResolution.Add([this](const std::optional<std::string>& resolution) {
            Raised(resolution ? "resolution " + *resolution : "resolution none");
        });
    }
    // The destructor body runs before the members are destroyed, so the SDK and the device
    // installation still exist during this relaunch.
    ~FilterTest() override { Engine::ProcessState::Relaunch(); }

    static Engine::UI::Dropdown& MakeDropdown(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& object = parent.CreateChild(name, Engine::GameObject::Kind::UI);
        auto& dropdown = object.AddComponent<Engine::UI::Dropdown>();
        dropdown.SetCaptionText(
            &object.CreateChild("Caption", Engine::GameObject::Kind::UI).AddComponent<Engine::UI::Text>());
        return dropdown;
    }

    void Raised(std::string what) {
        raised.push_back(std::move(what));
        // A count of 0 here means the event came before its analytics record.
        recordsWhenRaised.push_back(sdk.calls.size());
    }

    // Shown as the listing page opens it; its controls are connected when it starts, in the frame.
    void Show() {
        panel->GetGameObject().SetActive(true);
        loop.RunFrame();
    }

    // Members are destroyed in reverse order: the loop goes before the scene it was built on, and
    // the device installation before the SDK it was given.
    AnalyticsTests::FakeAnalyticsSdk sdk;
    Engine::DeviceInstallation devices;
    Engine::Scene scene{"filter-test"};
    Engine::FrameLoop loop{scene};
    Filter* panel = nullptr;
    Strings raised;
    std::vector<std::size_t> recordsWhenRaised;
};

TEST(FilterOptions, StartWithTheAnyOptionThenTheValuesInTheOrderGiven) {
    EXPECT_THAT(Filter::SizesToOptions({65, 75, 85}), ElementsAre("Any Size", "65\"", "75\"", "85\""));
    EXPECT_THAT(Filter::SizesToOptions({}), ElementsAre("Any Size"));
    // An empty label stays in the list as an option; only the first entry means "any".
    EXPECT_THAT(Filter::ResolutionsToOptions({"8K", "4K UHD", ""}), ElementsAre("Any Resolution", "8K", "4K UHD", ""));
    EXPECT_THAT(Filter::ResolutionsToOptions({}), ElementsAre("Any Resolution"));
    EXPECT_EQ(Filter::FormatSize(75), "75\"");
    EXPECT_EQ(Filter::FormatSize(115), "115\"");
}

// With sizes 75 and 85 the options are "Any Size" at 0, 75 at 1 and 85 at 2, so setting 85 gives
// value 2, while 90 has no option and gives 0.
TEST_F(FilterTest, SettingAValueSelectsItsOptionOrTheAnyOption) {
    panel->LoadSizes({75, 85});
    panel->LoadResolutions({"4K UHD", "8K"});
    struct Case {
        const char* name;
        std::optional<int> size;
        std::optional<std::string> resolution;
        int sizeValue, resolutionValue;
    };
    const Case cases[] = {
        {"85 is the third size option", 85, std::nullopt, 2, 0},
        {"a size without an option", 90, std::nullopt, 0, 0},
        {"a label", std::nullopt, "8K", 0, 2},
        {"a label in another letter case has no option", std::nullopt, "8k", 0, 0},
    };
    for (const auto& c : cases) {
        // Both dropdowns go back to 0 without notifying, so no case inherits the selection of the
        // one before.
        panel->SizeDropdown->SetValueWithoutNotify(0);
        panel->ResolutionDropdown->SetValueWithoutNotify(0);
        if (c.size) panel->SetSize(*c.size);
        if (c.resolution) panel->SetResolution(*c.resolution);
        EXPECT_EQ(panel->SizeDropdown->Value(), c.sizeValue) << c.name;
        EXPECT_EQ(panel->ResolutionDropdown->Value(), c.resolutionValue)
            << c.name << ": the other dropdown is untouched";
    }
    EXPECT_TRUE(raised.empty()) << "nothing is raised before the panel starts";
    EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(FilterTest, AChoiceRaisesItsEventThenIsRecorded) {
    panel->LoadSizes({75, 85});
    panel->LoadResolutions({"4K UHD", "8K"});
    Show();
    struct Case {
        const char* name;
        Engine::UI::Dropdown* dropdown;
        int option;
        const char* raised;
        const char* recorded;
    };
    // The cases run in order on the same dropdowns, so each one changes a value: size goes 0, 2, 0
    // and resolution 0, 1, 0. The "any" choice raises an empty optional but is recorded as the
    // word "Any".
    const Case cases[] = {
        {"a size", panel->SizeDropdown.Get(), 2, "size 85", "event Filter Size=85"},
        {"any size", panel->SizeDropdown.Get(), 0, "size none", "event Filter Size=Any"},
        {"a label", panel->ResolutionDropdown.Get(), 1, "resolution 4K UHD", "event Filter Resolution=4K UHD"},
        {"any resolution raises none, not its text", panel->ResolutionDropdown.Get(), 0, "resolution none",
         "event Filter Resolution=Any"},
    };
    for (const auto& c : cases) {
        raised.clear();
        recordsWhenRaised.clear();
        sdk.calls.clear();
        // Unlike SetValueWithoutNotify, this acts as a user's choice and reaches the panel's
        // handler.
        c.dropdown->SetValue(c.option);
        EXPECT_THAT(raised, ElementsAre(c.raised)) << c.name;
        EXPECT_THAT(sdk.calls, ElementsAre(c.recorded)) << c.name;
        EXPECT_THAT(recordsWhenRaised, ElementsAre(0u)) << c.name << ": the event is raised before the record";
    }
}

TEST_F(FilterTest, ASizeTextThatIsNoNumberRaisesAndRecordsNothing) {
    // Once the inch marks are removed, these leave letters, an empty text, a number with words
    // after it, and a number beyond a 32-bit int.
    for (const char* text : {"big\"", "\"", "85 inches", "99999999999\""}) {
        EXPECT_THROW(panel->OnSizeChange(std::string(text)), Engine::NumberFormatError) << text;
    }
    panel->OnSizeChange(std::string("\"8\"5\""));
    // A single entry also shows that the four failed texts before it raised nothing; the lists are
    // not cleared in between.
    EXPECT_THAT(raised, ElementsAre("size 85")) << "every inch mark goes, wherever it stands";
    EXPECT_THAT(sdk.calls, ElementsAre("event Filter Size=85"));
}

TEST_F(FilterTest, TheCloseButtonHidesThePanelThenRecordsItsCloseAndTheListingScreen) {
    Show();
    panel->CloseButton->Tap();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    // No listing page exists in this scene, so the panel itself records the return to the listing
    // screen.
    EXPECT_THAT(sdk.calls, ElementsAre("event CloseFilter", "screen ListingPage class ListingPage"));
}

TEST_F(FilterTest, OptionsReloadedReplaceTheOldOnesAndShowTheFirst) {
    panel->LoadSizes({75, 85});
    panel->SetSize(85);
    panel->LoadSizes({98});
    EXPECT_THAT(panel->SizeDropdown->Options(), ElementsAre("Any Size", "98\""));
    // The old selection was option 2, which would lie past the end of the new list of two options.
    EXPECT_EQ(panel->SizeDropdown->Value(), 0);
    EXPECT_EQ(panel->SizeDropdown->CaptionText()->GetText(), "Any Size");
}

}  // namespace
}  // namespace CatalogueTest
