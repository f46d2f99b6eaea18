/*
 * Exercises three small UI components through objects built from JSON: one recolours a graphic
 * when a toggle changes, one keeps its object active only on chosen platforms, and one hides a
 * target on creation. The bed runs creation hooks inside the placing call, so results that belong
 * to creation are checked right after it. Anything the components read at that time, such as the
 * host's platform, has to be set beforehand.
 */
#include "tests/framework/ui/UiHelperBed.h"

#include "framework/ui/ColorSwapToggle.h"

#include "engine/core/Color.h"
#include "engine/device/RuntimePlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <string>

namespace UIKitTests {
namespace {

using Engine::Color;

// These three repeat the colours written in the JSON below and must change together with them. The
// JSON gives no alpha, and the comparison expects it to come out as 1.
constexpr Color Authored{0.5f, 0.5f, 0.5f, 1};
constexpr Color Selected{0.122f, 0.710f, 0.659f, 1};
constexpr Color Deselected{0.620f, 0.686f, 0.757f, 1};

// A toggle with a label whose colour follows it; `toggleField` names the toggle or leaves it out.
std::string SwapToggle(const std::string& toggleField) {
    // The inserted field brings its own trailing comma, so the entry is valid JSON with or without
    // it.
    return fmt::format(R"({{"name": "Option", "ui": true,
        "components": [{{"type": "Image"}}, {{"type": "Toggle"}},
                       {{"type": "ColorSwapToggle", {}"swapColorGraphic": {{"ref": "Label"}},
                         "selectedColor": [0.122, 0.710, 0.659], "deselectedColor": [0.620, 0.686, 0.757]}}],
        "children": [{{"name": "Label", "ui": true, "components": [{{"type": "Image", "color": [0.5, 0.5, 0.5]}}]}}]}})",
                       toggleField);
}

// The parameter is the piece of JSON that names the toggle, which lets one test body cover both
// ways of finding it.
class ColorSwapToggleTest : public UiHelperBed, public testing::WithParamInterface<std::string> {};

TEST_P(ColorSwapToggleTest, TheGraphicKeepsItsColourUntilTheToggleChangesThenFollowsIt) {
    Engine::GameObject& option = Place(SwapToggle(GetParam()));
    auto& toggle = *option.GetComponent<Engine::UI::Toggle>();
    auto& label = *option.Find("Label")->GetComponent<Engine::UI::Image>();
    // Both variants must end at the same toggle, the one on the component's own object.
    EXPECT_EQ(option.GetComponent<ColorSwapToggle>()->Toggle(), &toggle);
    // Checked before any change: a component that applied its colour on creation would already
    // have replaced the authored grey.
    EXPECT_EQ(label.Color(), Authored);
    toggle.SetIsOn(true);
    EXPECT_EQ(label.Color(), Selected);
    // Going off gives the deselected colour and not the authored one, which does not return after
    // the first change.
    toggle.SetIsOn(false);
    EXPECT_EQ(label.Color(), Deselected);
}

// Set in the content, or found on the component's own object.
INSTANTIATE_TEST_SUITE_P(Toggle, ColorSwapToggleTest, testing::Values(R"("toggle": {"ref": "."}, )", ""),
                         [](const auto& info) { return info.param.empty() ? "FoundOnItsObject" : "Authored"; });

TEST_F(UiHelperBed, AColorSwapToggleWithNoToggleToFollowSaysSo) {
    // Neither the field nor the object offers a toggle, so both ways of finding one fail and the
    // warning names the object by its path under the canvas.
    Place(R"({"name": "Label", "ui": true, "components": [{"type": "Image"}, {"type": "ColorSwapToggle"}]})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ColorSwapToggle on 'Canvas/Label' has no toggle to follow"));
}

// The platform the host reports, the set an object is kept on, and whether it stays active.
struct PlatformCase {
    // A plain literal, turned into a std::string where the suite is instantiated to serve as the
    // test's name.
    const char* name;
    Engine::RuntimePlatform platform;
    // Written as in the content: names joined by a bar, placed unchanged inside the JSON string.
    const char* platforms;
    bool active;
};

// Makes GoogleTest show the case's name in place of the struct's bytes.
void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

class PlatformTest : public UiHelperBed, public testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformTest, KeepsItsObjectOnlyOnTheChosenPlatforms) {
    // Must come before placing, because the component decides during creation and the test runs no
    // frame afterwards.
    host.platform = GetParam().platform;
    Engine::GameObject& badge = Place(fmt::format(
        R"({{"name": "Badge", "ui": true, "components": [{{"type": "PlatormSpecificActive", "Platforms": "{}"}}]}})",
        GetParam().platforms));
    // Reads the object's own flag, so the state of its parents has no part in the result.
    EXPECT_EQ(badge.ActiveSelf(), GetParam().active);
}

// The two None rows differ: on Android an empty set switches the object off, but on a platform
// that is neither Android nor Ios it stays active.
INSTANTIATE_TEST_SUITE_P(
    PlatormSpecificActive, PlatformTest,
    testing::Values(PlatformCase{"BothOnAndroid", Engine::RuntimePlatform::Android, "Android|Ios", true},
                    PlatformCase{"AndroidOnAndroid", Engine::RuntimePlatform::Android, "Android", true},
                    PlatformCase{"IosOnAndroid", Engine::RuntimePlatform::Android, "Ios", false},
                    PlatformCase{"NoneOnAndroid", Engine::RuntimePlatform::Android, "None", false},
                    PlatformCase{"IosOnIos", Engine::RuntimePlatform::Ios, "Ios", true},
                    PlatformCase{"AndroidOnIos", Engine::RuntimePlatform::Ios, "Android", false},
                    PlatformCase{"NoneElsewhere", Engine::RuntimePlatform::Other, "None", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiHelperBed, DisableOnAwakeHidesItsTargetAsSoonAsItIsCreated) {
    // The target is a child named by reference, so the reference has to be resolved before the
    // hook runs.
    Engine::GameObject& view = Place(R"({"name": "View", "ui": true,
        "components": [{"type": "DisableOnAwake", "target": {"ref": "Help"}}],
        "children": [{"name": "Help", "ui": true}, {"name": "Other", "ui": true}]})");
    EXPECT_FALSE(view.Find("Help")->ActiveSelf());
    // The sibling and the view itself must stay active, which shows that the component hides its
    // target and nothing around it.
    EXPECT_TRUE(view.Find("Other")->ActiveSelf());
    EXPECT_TRUE(view.ActiveSelf());
}

}  // namespace
}  // namespace UIKitTests
