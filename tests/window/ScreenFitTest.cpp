/*
 * Checks how a phone's screen is scaled to a window on the desktop and how a point in that window
 * maps back to a screen pixel. The window may take up to 0.9 of the desktop in each direction and
 * is never enlarged. Window rows count down from the top and screen rows up from the bottom.
 */
#include "window/ScreenFit.h"

#include <gtest/gtest.h>

namespace Window {
namespace {

struct FitCase {
    const char* name;
    glm::ivec2 screen;
    glm::ivec2 desktop;
    glm::ivec2 window;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class ScreenFitSizeTest : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitSizeTest, TheWindowKeepsTheScreensShapeWithinTheDesktop) {
    const ScreenFit fit(GetParam().screen, GetParam().desktop);
    EXPECT_EQ(fit.WindowSize(), GetParam().window);
}

// In the last case the width decides: 0.9 of 1280 is 1152, a scale of 1152 / 2340, which makes the
// height 531.7, rounded to 532.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ScreenFitSizeTest,
    testing::Values(FitCase{"room_to_spare_is_not_enlarged", {540, 1170}, {1920, 1600}, {540, 1170}},
                    // 0.9 of 1080 rows: a scale of 972 / 2340.
                    FitCase{"a_tall_phone_on_a_wide_desktop", {1080, 2340}, {1920, 1080}, {449, 972}},
                    FitCase{"a_landscape_phone_on_a_narrow_desktop", {2340, 1080}, {1280, 1024}, {1152, 532}}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenFitTest, WindowPixelsMapToTheScreenPixelsBeneathThemWithYUp) {
    const ScreenFit same({540, 1170}, {1920, 1600});
    EXPECT_EQ(same.ToScreen({0, 0}), glm::vec2(0, 1169));
    EXPECT_EQ(same.ToScreen({539, 1169}), glm::vec2(539, 0));
    EXPECT_EQ(same.ToScreen({100, 600}), glm::vec2(100, 569));

    // 0.9 of 1300 is 1170, half of 2340. Each window pixel covers two screen pixels each way, and
    // window (0, 0) gives x 1 and y 2339 - 1 = 2338.
    const ScreenFit half({1080, 2340}, {600, 1300});  // scale 0.5
    ASSERT_FLOAT_EQ(half.Scale(), 0.5f);
    EXPECT_EQ(half.ToScreen({0, 0}), glm::vec2(1, 2338));
    EXPECT_EQ(half.ToScreen({269, 584}), glm::vec2(539, 1170));
}

TEST(ScreenFitTest, APointerDraggedOutOfTheWindowStaysOnTheScreensEdge) {
    const ScreenFit fit({540, 1170}, {1920, 1600});
    EXPECT_EQ(fit.ToScreen({-40, -10}), glm::vec2(0, 1169));
    EXPECT_EQ(fit.ToScreen({900, 5000}), glm::vec2(539, 0));
}

}  // namespace
}  // namespace Window
