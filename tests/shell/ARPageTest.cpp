/*
 * Opens ARPage in a simulated app session with different navigation arguments and checks what it
 * falls back to. Each case starts the app through a script, navigates with the bundle it
 * describes, and lets the session run so that the page can settle. The test then compares the
 * page's own state, the label and size selector in the scene, the errors logged since navigation
 * and the analytics calls. Last, it taps through to manual placement, which must work in every
 * case.
 */
#include "tests/shell/ShellFixture.h"

#include "ar/ARPage.h"
#include "ar/DeviceSelection.h"
#include "catalogue/DeviceCollection.h"
#include "catalogue/LinePage.h"
#include "framework/navigation/INavigatorExtensions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace ShellTests {
namespace {

using MVC::App::Navigation::Bundle;
using Sim::RunStatus;

// The arguments the page is opened with, the line and size it shows, and the error line that
// says which default it took. Whatever the arguments, manual placement shows its tap-to-place
// button.
struct ArgumentsCase {
    const char* name;
    // When false, a null bundle is passed and the two optionals below play no part.
    bool bundle;
    // Left empty, the key is not added to the bundle at all, which differs from adding an empty
    // name.
    std::optional<std::string> collection;
    std::optional<std::int32_t> size;
    std::string shownLine;
    int shownSize;
    std::string error;  // empty: none
};

// Found by googletest through argument-dependent lookup, so a failure prints the case's name
// instead of the struct's raw bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class ARPageArgumentsTest : public ShellFixture, public testing::WithParamInterface<ArgumentsCase> {
protected:
    // The active object of that name, or null.
    Engine::GameObject* Find(const std::string& name) const {
        Engine::GameObject* found = nullptr;
        // The first match in the scene's order wins; inactive objects are passed over, so a hidden
        // object of the same name is not returned.
        session_->GetScene().ForEachObject([&](Engine::GameObject& object) {
            if (!found && object.Name() == name && object.ActiveInHierarchy()) found = &object;
        });
        return found;
    }

    // A missing label yields a text naming it, so the comparison fails readably instead of
    // dereferencing null.
    std::string Label(const std::string& name) const {
        const Engine::GameObject* object = Find(name);
        const auto* label = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return label ? label->GetText() : "(no label " + name + ")";
    }

    // ASSERT_NE leaves only this helper, not the calling test. The object found must carry a
    // Button.
    void Tap(const std::string& name) {
        Engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Engine::UI::Button>()->Tap();
        session_->RunFor(0.1);
    }
};

TEST_P(ARPageArgumentsTest, FallsBackToTheFirstLineAndTheDefaultSizeSayingWhy) {
    const ArgumentsCase& c = GetParam();
    ASSERT_EQ(Play("start\nwait 1\n"), RunStatus::Passed) << report_.str();
    std::shared_ptr<Bundle> args;
    if (c.bundle) {
        args = std::make_shared<Bundle>();
        if (c.collection) args->Add(LinePage::LineKey, *c.collection);
        if (c.size) args->Add(LinePage::SizeKey, *c.size);
    }
    // Errors are counted from here on, so whatever startup logged does not matter.
    const std::size_t logsBefore = session_->Logs().Records().size();
    MVC::App::Navigation::INavigatorExtensions::NavigateInstant(*App().Navigator(),
                                                                MVC::App::Navigation::PageType::Of<ARPage>(), args);
    session_->RunFor(0.5);

    auto page = std::dynamic_pointer_cast<ARPage>(App().Navigator()->Top()->Element());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Collection() ? page->Collection()->ModelName() : "", c.shownLine);
    EXPECT_EQ(page->CurrentSize(), c.shownSize);
    std::vector<std::string> errors;
    const auto& records = session_->Logs().Records();
    for (std::size_t i = logsBefore; i < records.size(); ++i) {
        if (records[i].level == Engine::LogLevel::Error) errors.push_back(records[i].text);
    }
    // Comparing whole lists also fails on a second or unexpected error, not just on a missing one.
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    EXPECT_NE(std::find(AnalyticsCalls().begin(), AnalyticsCalls().end(), "screen AR"), AnalyticsCalls().end());
    EXPECT_EQ(Label("ModelNameText"), c.shownLine);
    const auto* sizes = session_->GetScene().FindFirstActive<DeviceSelection>();
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->CurrentSize(), c.shownSize);

    Tap("DoneButton");  // the help shown on the first visit
    Tap("ManualPlacement");
    const Engine::GameObject* placeButton = Find("PlaceTvButton");
    EXPECT_TRUE(placeButton && placeButton->ActiveInHierarchy());
}

// Also expected when a bundle is present but holds no line name.
constexpr const char* NoBundle = "ARPage initialized without argument Bundle. Getting Default";
constexpr const char* NoSize = "ARPage initialized without size key. Getting Default";
constexpr const char* UnknownLine =
    "ARPage initialized with collection \"Vantora Nothing\", which the catalogue does not hold. Getting Default";

// A size counts only together with a line the catalogue holds: NoLineName passes 65 but shows 75,
// as does the unknown line, while Both keeps its 65. The case names become test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Construction, ARPageArgumentsTest,
                         testing::Values(ArgumentsCase{"NoBundle", false, {}, {}, "Vantora Lumen", 75, NoBundle},
                                         ArgumentsCase{"NoLineName", true, {}, 65, "Vantora Lumen", 75, NoBundle},
                                         ArgumentsCase{"NoSize", true, "Vantora Nova", {}, "Vantora Nova", 75, NoSize},
                                         ArgumentsCase{"Both", true, "Vantora Nova", 65, "Vantora Nova", 65, ""},
                                         ArgumentsCase{"ALineTheCatalogueLacks", true, "Vantora Nothing", 65,
                                                       "Vantora Lumen", 75, UnknownLine}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ShellTests
