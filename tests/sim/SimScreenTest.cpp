/*
 * Checks the simulated screen's size and safe area in each orientation, the values it refuses, and
 * how the phone makes its devices available to the engine's static calls. A screen is described
 * upright, with an inset at its top edge, and turning it swaps the sides and moves the inset along
 * with that edge. The phone tests rely on scope: the static calls work while a phone exists and
 * throw once it is gone.
 */
#include "sim/SimScreen.h"
#include "sim/SimulatedPhone.h"

#include "engine/core/Errors.h"
#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"

#include <gtest/gtest.h>

namespace Sim {
namespace {

using Engine::Rect;
using Engine::ScreenOrientation;

struct TurnCase {
    ScreenOrientation orientation;
    int width;
    int height;
    Rect safeArea;  // y up: the top edge is y = height
};

// Shows the orientation's name in test output instead of the struct's raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << Engine::ToString(c.orientation); }

class SimScreenTurnTest : public testing::TestWithParam<TurnCase> {};

// The notch is on the phone's top edge; wherever that edge ends up, the safe area leaves it out.
TEST_P(SimScreenTurnTest, SizeAndSafeAreaFollowTheTurn) {
    SimScreen screen;  // 1080x2340, 100-pixel inset
    screen.SetOrientation(GetParam().orientation);
    EXPECT_EQ(screen.Orientation(), GetParam().orientation);
    EXPECT_EQ(screen.Width(), GetParam().width);
    EXPECT_EQ(screen.Height(), GetParam().height);
    EXPECT_EQ(screen.SafeArea(), GetParam().safeArea);
}

// The inset takes 100 pixels off the long side, 2340 - 100 = 2240, in each case. What changes is
// where it lies: at the top the area starts at 0, upside down it starts at y = 100, in landscape
// left at x = 100, and in landscape right the inset is at the far end, so x is 0 again.
INSTANTIATE_TEST_SUITE_P(FourOrientations, SimScreenTurnTest,
                         testing::Values(TurnCase{ScreenOrientation::Portrait, 1080, 2340, {0, 0, 1080, 2240}},
                                         TurnCase{
                                             ScreenOrientation::PortraitUpsideDown, 1080, 2340, {0, 100, 1080, 2240}},
                                         TurnCase{ScreenOrientation::LandscapeLeft, 2340, 1080, {100, 0, 2240, 1080}},
                                         TurnCase{ScreenOrientation::LandscapeRight, 2340, 1080, {0, 0, 2240, 1080}}));

TEST(SimScreenTest, TurningBackRestoresPortrait) {
    // Width, height, top inset and dpi. The safe height is 1600 - 80 = 1520.
    SimScreen screen(720, 1600, 80, 320);
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
    screen.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.Width(), 720);
    EXPECT_EQ(screen.Height(), 1600);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 720, 1520}));
    EXPECT_EQ(screen.Dpi(), 320);
}

TEST(SimScreenTest, RefusesOrientationsNoHeldPhoneHas) {
    SimScreen screen;
    EXPECT_THROW(screen.SetOrientation(ScreenOrientation::AutoRotation), Engine::ArgumentError);
    EXPECT_THROW(screen.SetOrientation(ScreenOrientation::Unknown), Engine::ArgumentError);
    // A refused orientation leaves the screen as it was.
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
}

TEST(SimScreenTest, RefusesSizesAndInsetsThatDoNotFit) {
    EXPECT_THROW(SimScreen(0, 2340), Engine::ArgumentError);
    // An inset as high as the screen would leave a safe area of height 0, so the limit itself is
    // refused too.
    EXPECT_THROW(SimScreen(1080, 2340, 2340), Engine::ArgumentError);
    EXPECT_THROW(SimScreen(1080, 2340, -1), Engine::ArgumentError);
}

TEST(SimulatedPhoneTest, InstallsItsDevicesForItsLifetime) {
    {
        PhoneSettings settings;
        // Only read back below; the test stores nothing in this folder.
        settings.dataDir = "/tmp/vantora-data";
        SimulatedPhone phone(settings);
        // The static calls take no phone: they reach the one in scope through the devices it
        // installed.
        EXPECT_EQ(Engine::Screen::Width(), 1080);
        EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 0, 1080, 2240}));
        EXPECT_EQ(Engine::Screen::Dpi(), 420);
        EXPECT_EQ(Engine::Input::TouchCount(), 0);
        EXPECT_EQ(Engine::Application::PersistentDataPath(), "/tmp/vantora-data");
    }
    // The phone was destroyed at the end of the block and took its screen with it, so the call
    // throws instead of returning old values.
    EXPECT_THROW(Engine::Screen::Width(), Engine::InvalidOperationError);
}

// A screen given wider than high is the same phone, held in landscape.
TEST(SimulatedPhoneTest, WideScreenStartsInLandscapeLeft) {
    PhoneSettings settings;
    // Wider than high, so the phone takes 1080x2340 as its upright size and starts turned, with
    // the inset on the left.
    settings.width = 2340;
    settings.height = 1080;
    SimulatedPhone phone(settings);
    EXPECT_EQ(phone.Screen().Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(phone.Screen().Width(), 2340);
    EXPECT_EQ(phone.Screen().SafeArea(), (Rect{100, 0, 2240, 1080}));
    phone.Screen().SetOrientation(ScreenOrientation::Portrait);
    // Upright, the width is the short side, which shows that the sides were swapped and not kept
    // as given.
    EXPECT_EQ(phone.Screen().Width(), 1080);
}

}  // namespace
}  // namespace Sim
