#include "window/PlayerInput.h"

#include "sim/SimScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Window {
namespace {

using Kind = WindowEvent::Kind;
using Lines = std::vector<std::string>;

WindowEvent Pointer(Kind kind, glm::vec2 point, bool ctrl = false) {
    return {.kind = kind, .point = point, .ctrl = ctrl};
}

// The phone as built by default: 1080x2340, so the twist circle has its centre at (540, 1170)
// and a radius of 270.
class PlayerInputTest : public testing::Test {
protected:
    // The event's lines as a script writes them.
    Lines Take(const WindowEvent& event) {
        std::vector<Sim::ScenarioAction> lines;
        input_.Take(event, lines);
        return Scripts(lines);
    }
    Lines BeforeFrame() {
        std::vector<Sim::ScenarioAction> lines;
        input_.BeforeFrame(lines);
        return Scripts(lines);
    }
    static Lines Scripts(const std::vector<Sim::ScenarioAction>& lines) {
        Lines scripts;
        for (const auto& line : lines) scripts.push_back(Sim::ScenarioCommand{0, line}.ToScript());
        return scripts;
    }

    Sim::SimScreen screen_;
    PlayerInput input_{screen_};
};

TEST_F(PlayerInputTest, AFingerGoesWhereTheMouseIsOnceAFrame) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {10, 20})), Lines{});
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {15, 25})), Lines{});
    EXPECT_EQ(BeforeFrame(), Lines{"touch 0 15 25"});
    EXPECT_EQ(BeforeFrame(), Lines{}) << "a finger held still says nothing";
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {16, 25})), Lines{});
    EXPECT_EQ(BeforeFrame(), Lines{"touch 0 16 25"});
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {16, 25})), Lines{"lift 0"});
    EXPECT_EQ(BeforeFrame(), Lines{});
}

TEST_F(PlayerInputTest, AClickBetweenTwoFramesStillTouches) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {10, 20})), Lines{});
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {12, 20})), (Lines{"touch 0 12 20", "lift 0"}));
}

TEST_F(PlayerInputTest, ACtrlDragTwistsTwoFingersAboutTheScreenCentre) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {640, 1170}, true)), Lines{});
    EXPECT_EQ(BeforeFrame(), (Lines{"touch 0 810 1170", "touch 1 270 1170"}));
    // A quarter turn counter-clockwise, whatever the mouse's distance from the centre.
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {540, 1200})), Lines{});
    EXPECT_EQ(BeforeFrame(), (Lines{"touch 0 540 1440", "touch 1 540 900"}));
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {540, 1200})), (Lines{"lift 0", "lift 1"}));
}

TEST_F(PlayerInputTest, ASecondPressWhileAGestureIsHeldChangesNothing) {
    Take(Pointer(Kind::PointerDown, {10, 20}));
    BeforeFrame();
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {300, 300}, true)), Lines{});
    EXPECT_EQ(BeforeFrame(), Lines{});
}

struct KeyCase {
    const char* name;
    Key key;
    Engine::ScreenOrientation held;
    Lines lines;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class PlayerInputKeyTest : public PlayerInputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PlayerInputKeyTest, AKeyDownPlaysItsLine) {
    screen_.SetOrientation(GetParam().held);
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = GetParam().key}), GetParam().lines);
    EXPECT_EQ(Take({.kind = Kind::KeyUp, .key = GetParam().key}), Lines{});
}

using Engine::ScreenOrientation;
INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerInputKeyTest,
    testing::Values(KeyCase{"escape_is_back", Key::Escape, ScreenOrientation::Portrait, {"back"}},
                    KeyCase{"backspace_is_back", Key::Backspace, ScreenOrientation::Portrait, {"back"}},
                    KeyCase{"r_from_portrait", Key::R, ScreenOrientation::Portrait, {"rotate landscape-left"}},
                    KeyCase{"r_from_landscape_left", Key::R, ScreenOrientation::LandscapeLeft,
                            {"rotate portrait-upside-down"}},
                    KeyCase{"r_from_upside_down", Key::R, ScreenOrientation::PortraitUpsideDown,
                            {"rotate landscape-right"}},
                    KeyCase{"r_from_landscape_right", Key::R, ScreenOrientation::LandscapeRight, {"rotate portrait"}},
                    KeyCase{"f12_is_a_snapshot", Key::F12, ScreenOrientation::Portrait, {"snapshot play-1.png"}},
                    KeyCase{"other_keys_do_nothing", Key::None, ScreenOrientation::Portrait, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerInputTest, EachSnapshotHasAFileOfItsOwn) {
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = Key::F12}), Lines{"snapshot play-1.png"});
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = Key::F12}), Lines{"snapshot play-2.png"});
}

}  // namespace
}  // namespace Window
