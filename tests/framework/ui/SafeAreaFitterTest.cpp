/*
 * Checks where two safe-area fitter components leave an element's anchors and anchored position.
 * Each table row holds a screen, an authored element and the expected result; a fixture sets the
 * fake screen, builds the element from JSON under the bed's canvas and compares. Both tables feed
 * two tests, one for the first fit and one for repeated enabling, so a new row is checked both
 * ways. The screen must be set before the element is placed, because the canvas reads it when
 * first made and the creation hooks run inside the placing call. Two separate tests cover
 * re-fitting from changed anchors and an element without a canvas.
 */
#include "tests/framework/ui/UiHelperBed.h"

#include "framework/ui/SafeAreaFitter.h"
#include "framework/ui/VerticalSafeAreaFitter.h"

#include "engine/core/RectTransform.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <string>

namespace UIKitTests {
namespace {

using Engine::Rect;

// A screen, an element's anchors and position as authored, a fitter's fields, and where the
// element's anchors and position end up once the fitter is enabled.
struct FitCase {
    // Also serves as the test's name, so it may hold only letters, digits and underscores and must
    // be unique within its table.
    std::string name;
    int width, height;
    // In pixels as x, y, width, height, with y counted up from the bottom: a notch at the top
    // shortens the height and leaves y at 0.
    Rect safe;
    glm::vec2 anchorMin, anchorMax, position;
    std::string fitter;  // the component entry
    // Anchors are fractions of the screen. The tables write them as divisions such as 80 / H, so
    // the pixel inset they come from stays readable.
    glm::vec2 expectedMin, expectedMax, expectedPosition;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// The doubled braces are fmt's escape for literal ones. The fitter entry goes in as an argument,
// which fmt does not scan again, so the tables write its JSON with single braces.
std::string Element(const FitCase& c) {
    return fmt::format(R"({{"name": "Element", "ui": true,
        "transform": {{"anchorMin": [{}, {}], "anchorMax": [{}, {}], "anchoredPosition": [{}, {}], "sizeDelta": [0, 120]}},
        "components": [{}]}})",
                       c.anchorMin.x, c.anchorMin.y, c.anchorMax.x, c.anchorMax.y, c.position.x, c.position.y,
                       c.fitter);
}

// Holds the shared steps of both parameterized tests; RefitTest derives from it to run the same
// rows under another test body.
class FitterTest : public UiHelperBed, public testing::WithParamInterface<FitCase> {
protected:
    // Sets the screen first and places second. In the other order the canvas and the fitter's
    // first fit would work from the screen as it was before the case.
    Engine::RectTransform& PlaceElement() {
        screen.width = GetParam().width;
        screen.height = GetParam().height;
        screen.safeArea = GetParam().safe;
        return *Place(Element(GetParam())).GetRectTransform();
    }

    // Compares all six values separately, each with its own label, so a failure tells which edge
    // or offset is wrong.
    static void ExpectAt(const Engine::RectTransform& rect, const FitCase& c) {
        // For an anchor this is about 0.02 pixels on a side of 2340, enough for float rounding and
        // far less than a one-pixel mistake.
        constexpr float tolerance = 1e-5f;
        EXPECT_NEAR(rect.AnchorMin().x, c.expectedMin.x, tolerance) << "lower anchor x";
        EXPECT_NEAR(rect.AnchorMin().y, c.expectedMin.y, tolerance) << "lower anchor y";
        EXPECT_NEAR(rect.AnchorMax().x, c.expectedMax.x, tolerance) << "upper anchor x";
        EXPECT_NEAR(rect.AnchorMax().y, c.expectedMax.y, tolerance) << "upper anchor y";
        EXPECT_NEAR(rect.AnchoredPosition().x, c.expectedPosition.x, tolerance) << "anchored x";
        EXPECT_NEAR(rect.AnchoredPosition().y, c.expectedPosition.y, tolerance) << "anchored y";
    }
};

// Placing is enough to run the fit, since the element's creation hooks have finished by the time
// the reference comes back.
TEST_P(FitterTest, MovesTheAnchorsOntoTheSafeEdgesWhenEnabled) { ExpectAt(PlaceElement(), GetParam()); }

// A fit starts from the anchors as they were before the fitter first moved them: however often
// the element is enabled again, it stays where the first fit put it.
class RefitTest : public FitterTest {};

TEST_P(RefitTest, EnablingAgainGivesTheSameFit) {
    Engine::RectTransform& rect = PlaceElement();
    // The JSON lists a single component, so the last one is the fitter. Taking it by position
    // through the base class lets one test body serve both fitter types.
    auto* fitter = rect.GetGameObject().GetComponents<Engine::Component>().back();
    // One repeat could hide a drift that cancels out or starts late; three also show that an
    // offset does not add up from one fit to the next.
    for (int again = 1; again <= 3; ++again) {
        SCOPED_TRACE(fmt::format("enabled again {} times", again));
        // Switching off first makes the next call a real change from disabled to enabled.
        fitter->SetEnabled(false);
        fitter->SetEnabled(true);
        ExpectAt(rect, GetParam());
    }
}

// Floats, so that quotients such as 100 / H in the tables are fractions; integer division would
// give 0.
constexpr float H = 2340, W = 1080;
// The phone's notch takes the top 100 pixels in portrait; some tests add a bottom bar of 80.
constexpr Rect Notch{0, 0, W, H - 100};
// The height loses both insets: the safe area runs from 80 up to 80 + 2160 = 2240, which is still
// 100 below the top edge at 2340.
constexpr Rect NotchAndBar{0, 80, W, H - 180};
// Equal to the full portrait screen, so no edge has an inset and even a fitter with spacing must
// leave the element as authored.
constexpr Rect Whole{0, 0, W, H};
// For the screen turned to 2340 x 1080: x starts at 100, the width is 2240, and W is now the
// height. The right edge has no inset.
constexpr Rect NotchOnTheLeft{100, 0, H - 100, W};

// clang-format off
const FitCase safeAreaCases[] = {
        FitCase{"TopOnlyCollapsesBothVerticalAnchorsUnderTheNotch", 1080, 2340, Notch, {0, 0}, {1, 1}, {10, 50},
                R"({"type": "SafeAreaFitter", "AdjustTop": true, "TopSpacing": 24})", {0, (H - 100) / H},
                {1, (H - 100) / H}, {10, -24}},
        FitCase{"TopAndBottomSpanTheSafeArea", 1080, 2340, NotchAndBar, {0, 0}, {1, 1}, {0, 50},
                R"({"type": "SafeAreaFitter", "AdjustTop": true, "TopSpacing": 24, "AdjustBottom": true,
                    "BottomSpacing": 36})",
                {0, 80 / H}, {1, (H - 100) / H}, {0, 12}},
        FitCase{"WithoutMatchingTheOtherVerticalAnchorStays", 1080, 2340, Notch, {0, 0.2f}, {1, 1}, {0, 0},
                R"({"type": "SafeAreaFitter", "AdjustTop": true, "matchAnchorsVertically": false})", {0, 0.2f},
                {1, (H - 100) / H}, {0, 0}},
        FitCase{"AnEdgeWithoutAnInsetIsLeftAlone", 1080, 2340, Notch, {0, 0}, {1, 0.1f}, {5, 7},
                R"({"type": "SafeAreaFitter", "AdjustBottom": true, "BottomSpacing": 30})", {0, 0}, {1, 0.1f}, {5, 7}},
        FitCase{"LeftAndRightKeepClearOfALandscapeNotch", 2340, 1080, NotchOnTheLeft, {0, 1}, {1, 1}, {30, -24},
                R"({"type": "SafeAreaFitter", "AdjustLeft": true, "LeftSpacing": 12, "AdjustRight": true,
                    "RightSpacing": 40})",
                {100 / H, 1}, {1, 1}, {12, -24}},
        FitCase{"LeftOnlyCollapsesBothHorizontalAnchors", 2340, 1080, NotchOnTheLeft, {0, 0}, {0.5f, 1}, {30, 0},
                R"({"type": "SafeAreaFitter", "AdjustLeft": true})", {100 / H, 0}, {100 / H, 1}, {0, 0}},
        FitCase{"AScaledCanvasMeasuresInPixels", 720, 1560, {0, 0, 720, 1493}, {0, 0}, {1, 1}, {0, 0},
                R"({"type": "SafeAreaFitter", "AdjustTop": true, "AdjustBottom": true})", {0, 0}, {1, 1493.0f / 1560},
                {0, 0}},
        FitCase{"AWholeSafeScreenChangesNothing", 1080, 2340, Whole, {0, 0}, {1, 1}, {3, 4},
                R"({"type": "SafeAreaFitter", "AdjustTop": true, "AdjustBottom": true, "AdjustLeft": true,
                    "AdjustRight": true, "TopSpacing": 50})",
                {0, 0}, {1, 1}, {3, 4}},
};
// clang-format on

// clang-format off
const FitCase verticalCases[] = {
        FitCase{"AnElementAtTheTopHangsUnderTheNotch", 1080, 2340, NotchAndBar, {0, 1}, {1, 1}, {8, 0},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24})", {0, (H - 100) / H}, {1, (H - 100) / H},
                {8, -24}},
        FitCase{"AnElementAtTheBottomStandsOnTheBar", 1080, 2340, NotchAndBar, {0, 0}, {1, 0.2f}, {8, 0},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24})", {0, 80 / H}, {1, 80 / H}, {8, 24}},
        FitCase{"AnElementAcrossTheMiddleIsLeftAlone", 1080, 2340, NotchAndBar, {0, 0.2f}, {1, 0.8f}, {8, 9},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24})", {0, 0.2f}, {1, 0.8f}, {8, 9}},
        FitCase{"AtTheBottomWithoutABarNothingMoves", 1080, 2340, Notch, {0, 0}, {1, 0.2f}, {8, 9},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24})", {0, 0}, {1, 0.2f}, {8, 9}},
        FitCase{"WithoutMatchingABottomElementIsLeftAlone", 1080, 2340, NotchAndBar, {0, 0}, {1, 0.2f}, {8, 9},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24, "matchAnchors": false})", {0, 0},
                {1, 0.2f}, {8, 9}},
        FitCase{"WithoutMatchingAnyOtherElementFitsAtTheTop", 1080, 2340, NotchAndBar, {0, 0.2f}, {1, 0.8f}, {8, 9},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24, "matchAnchors": false})",
                {0, 0.2f - 24 / H}, {1, (H - 100) / H}, {8, -24}},
        FitCase{"AWholeSafeScreenChangesNothing", 1080, 2340, Whole, {0, 1}, {1, 1}, {8, 9},
                R"({"type": "VerticalSafeAreaFitter", "SafeAreaGap": 24})", {0, 1}, {1, 1}, {8, 9}},
};
// clang-format on

auto CaseName = [](const auto& info) { return info.param.name; };
// Both tables have a row named AWholeSafeScreenChangesNothing; the differing suite prefixes keep
// the full test names apart.
INSTANTIATE_TEST_SUITE_P(SafeAreaFitter, FitterTest, testing::ValuesIn(safeAreaCases), CaseName);
// Same rows as above. Expected values are thus those of the first fit, which is what a repeated
// fit has to reproduce.
INSTANTIATE_TEST_SUITE_P(SafeAreaFitter, RefitTest, testing::ValuesIn(safeAreaCases), CaseName);
// Rows here name no edge: the authored anchors decide. For example (0, 1) to (1, 1) hangs from the
// top at 2240 / 2340 with y -24, while (0, 0) to (1, 0.2) stands on the bar at 80 / 2340 with y
// 24.
INSTANTIATE_TEST_SUITE_P(VerticalSafeAreaFitter, FitterTest, testing::ValuesIn(verticalCases), CaseName);
// The row with anchors 0.2 to 0.8 and no matching matters most here: its lower anchor moves down
// by 24 / 2340, which would grow with each enabling if the fit started from its own result.
INSTANTIATE_TEST_SUITE_P(VerticalSafeAreaFitter, RefitTest, testing::ValuesIn(verticalCases), CaseName);

// Without matching, the lower anchor goes the gap below where it was authored, once, also when the
// fit is asked for directly or the safe area has changed. Anchors that something else has set
// since are where the next fit starts.
TEST_F(UiHelperBed, AVerticalFitterWithoutMatchingMovesTheFarAnchorByTheGapOnce) {
    // Only the safe area is set, so the expected fractions of H count on the fake screen starting
    // out 2340 high.
    screen.safeArea = Notch;
    // The gap of 117 is exactly 0.05 of 2340, so a correct fit takes the lower anchor from 0.4 to
    // 0.35 and each wrongly repeated one would take another visible 0.05.
    Engine::GameObject& element = Place(R"({"name": "Element", "ui": true,
        "transform": {"anchorMin": [0, 0.4], "anchorMax": [1, 0.6]},
        "components": [{"type": "VerticalSafeAreaFitter", "SafeAreaGap": 117, "matchAnchors": false}]})");
    auto* fitter = element.GetComponent<VerticalSafeAreaFitter>();
    Engine::RectTransform& rect = *element.GetRectTransform();
    // Captures the rect by reference, so each call reads the anchors as they are at that moment;
    // the text tells the four stages apart in a failure.
    const auto expectAnchorsY = [&](float lower, float upper, const char* when) {
        EXPECT_NEAR(rect.AnchorMin().y, lower, 1e-5f) << when;
        EXPECT_NEAR(rect.AnchorMax().y, upper, 1e-5f) << when;
    };
    expectAnchorsY(0.4f - 117 / H, (H - 100) / H, "first enabled");

    // Two direct fits with no disabling between them. Starting from the previous result would give
    // 0.30 and then 0.25 in place of 0.35.
    fitter->CreateSafeGap(true);
    fitter->CreateSafeGap(true);
    expectAnchorsY(0.4f - 117 / H, (H - 100) / H, "fitted twice more");

    // The new area adds a bottom bar but keeps its top at 2240, so both expected anchors stay the
    // same: without matching, the lower anchor depends on the gap and not on the bar.
    screen.safeArea = NotchAndBar;
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    expectAnchorsY(0.4f - 117 / H, (H - 100) / H, "enabled again under a new safe area");

    // Differs from the 0.35 the fitter left, so it counts as a newly authored start: 0.3 - 0.05 =
    // 0.25. The second enabling below must keep 0.25 and not go on to 0.20.
    rect.SetAnchorMin({0, 0.3f});
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
    expectAnchorsY(0.3f - 117 / H, (H - 100) / H, "set anew, then enabled twice");
}

TEST_F(UiHelperBed, AFitterUnderNoCanvasSaysSoAndLeavesTheElement) {
    screen.safeArea = Notch;
    // Made directly in the scene and passed as the parent, so the bed's canvas is never created
    // and none stands above the element.
    Engine::GameObject& loose = scene.CreateObject("Loose", Engine::GameObject::Kind::UI);
    Engine::GameObject& element = Place(R"({"name": "Element", "ui": true, "transform": {"anchorMin": [0, 0]},
        "components": [{"type": "SafeAreaFitter", "AdjustTop": true}]})",
                                        &loose);
    // The JSON gives no upper anchor, so this is the value an element has without one. A fit to
    // the top would have moved it to 2240 / 2340.
    EXPECT_EQ(element.GetRectTransform()->AnchorMax(), glm::vec2(0.5f, 0.5f));
    // The full text is compared, including the path from the scene's root, which is how a reader
    // of the log finds the element.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Safe-area fitter on 'Loose/Element' is under no canvas with a size; left as it is"));
}

}  // namespace
}  // namespace UIKitTests
