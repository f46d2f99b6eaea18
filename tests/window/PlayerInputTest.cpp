/*
 * Feeds window events to PlayerInput and compares the scenario commands it gives back, written as
 * script text, so an expectation reads like lines of a scenario. Commands come out in two ways:
 * Take() answers an event at once, as with a lift or a key's line, while BeforeFrame() gives what
 * has gathered since the last frame, such as the finger's newest place or a camera step. The
 * expectations therefore depend on the order of the two calls. CameraWalk, which turns held keys
 * into a new camera pose, is also tested alone with a frame time of 1/60 s.
 */
#include "window/PlayerInput.h"

#include "sim/SimARTracking.h"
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
    // The leading 0 does not appear in the text. ToScript() rounds numbers, so a step of 1/60
    // reads 0.017.
    static Lines Scripts(const std::vector<Sim::ScenarioAction>& lines) {
        Lines scripts;
        for (const auto& line : lines) scripts.push_back(Sim::ScenarioCommand{0, line}.ToScript());
        return scripts;
    }

    // The order matters: tracking_ is built from screen_, and input_ from both.
    Sim::SimScreen screen_;
    Sim::SimARTracking tracking_{screen_};
    PlayerInput input_{screen_, tracking_};
};

TEST_F(PlayerInputTest, AFingerGoesWhereTheMouseIsOnceAFrame) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {10, 20})), Lines{});
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {15, 25})), Lines{});
    // The newest point replaces the earlier one, so the press at (10, 20) is never sent.
    EXPECT_EQ(BeforeFrame(), Lines{"touch 0 15 25"});
    EXPECT_EQ(BeforeFrame(), Lines{}) << "a finger held still says nothing";
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {16, 25})), Lines{});
    EXPECT_EQ(BeforeFrame(), Lines{"touch 0 16 25"});
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {16, 25})), Lines{"lift 0"});
    EXPECT_EQ(BeforeFrame(), Lines{});
}

TEST_F(PlayerInputTest, AClickBetweenTwoFramesStillTouches) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {10, 20})), Lines{});
    // No frame came between press and release, so the release itself has to send the touch, at its
    // own point, ahead of the lift.
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {12, 20})), (Lines{"touch 0 12 20", "lift 0"}));
}

TEST_F(PlayerInputTest, ACtrlDragTwistsTwoFingersAboutTheScreenCentre) {
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {640, 1170}, true)), Lines{});
    // The press is 100 right of the centre, but the fingers lie on the circle: 540 + 270 = 810 and
    // 540 - 270 = 270.
    EXPECT_EQ(BeforeFrame(), (Lines{"touch 0 810 1170", "touch 1 270 1170"}));
    // A quarter turn counter-clockwise, whatever the mouse's distance from the centre.
    EXPECT_EQ(Take(Pointer(Kind::PointerMove, {540, 1200})), Lines{});
    // The mouse is now straight above the centre, so the fingers stand at 1170 + 270 = 1440 and
    // 1170 - 270 = 900. The move carries no Ctrl: the press alone decides that the drag is a
    // twist.
    EXPECT_EQ(BeforeFrame(), (Lines{"touch 0 540 1440", "touch 1 540 900"}));
    EXPECT_EQ(Take(Pointer(Kind::PointerUp, {540, 1200})), (Lines{"lift 0", "lift 1"}));
}

TEST_F(PlayerInputTest, ASecondPressWhileAGestureIsHeldChangesNothing) {
    Take(Pointer(Kind::PointerDown, {10, 20}));
    BeforeFrame();
    // Pressed on its own with Ctrl this would start a twist. Here finger 0 stays where it is, with
    // no second touch and no lift.
    EXPECT_EQ(Take(Pointer(Kind::PointerDown, {300, 300}, true)), Lines{});
    EXPECT_EQ(BeforeFrame(), Lines{});
}

struct KeyCase {
    const char* name;
    Key key;
    Engine::ScreenOrientation held;
    Lines lines;
};

// GoogleTest finds this through the argument's type and prints a case by its name instead of its
// raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class PlayerInputKeyTest : public PlayerInputTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PlayerInputKeyTest, AKeyDownPlaysItsLine) {
    // Set before the key goes down, because R picks its line from the orientation the phone has at
    // that moment.
    screen_.SetOrientation(GetParam().held);
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = GetParam().key}), GetParam().lines);
    EXPECT_EQ(Take({.kind = Kind::KeyUp, .key = GetParam().key}), Lines{});
}

using Engine::ScreenOrientation;
// The four R cases form a ring: each one's result is the next one's start, back to portrait. Each
// case gets a fixture of its own, so the snapshot here is number 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlayerInputKeyTest,
    testing::Values(
        KeyCase{"escape_is_back", Key::Escape, ScreenOrientation::Portrait, {"back"}},
        KeyCase{"backspace_is_back", Key::Backspace, ScreenOrientation::Portrait, {"back"}},
        KeyCase{"r_from_portrait", Key::R, ScreenOrientation::Portrait, {"rotate landscape-left"}},
        KeyCase{"r_from_landscape_left", Key::R, ScreenOrientation::LandscapeLeft, {"rotate portrait-upside-down"}},
        KeyCase{"r_from_upside_down", Key::R, ScreenOrientation::PortraitUpsideDown, {"rotate landscape-right"}},
        KeyCase{"r_from_landscape_right", Key::R, ScreenOrientation::LandscapeRight, {"rotate portrait"}},
        KeyCase{"f12_is_a_snapshot", Key::F12, ScreenOrientation::Portrait, {"snapshot play-1.png"}},
        KeyCase{"other_keys_do_nothing", Key::None, ScreenOrientation::Portrait, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerInputTest, EachSnapshotHasAFileOfItsOwn) {
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = Key::F12}), Lines{"snapshot play-1.png"});
    // The count rises with each F12 down, even with no key up in between, so the second picture
    // does not overwrite the first.
    EXPECT_EQ(Take({.kind = Kind::KeyDown, .key = Key::F12}), Lines{"snapshot play-2.png"});
}

TEST_F(PlayerInputTest, HeldKeysWalkTheARCameraEachFrameWhileASessionRuns) {
    tracking_.PlaceCamera({{0, 1.4f, 0}, 90, 0, 0});  // facing +x
    // W goes down before the session runs and stays held, so the walk starts with the session's
    // first frame and needs no new press.
    Take({.kind = Kind::KeyDown, .key = Key::W});
    EXPECT_EQ(BeforeFrame(), Lines{}) << "no session, no AR view";
    tracking_.SetSessionRunning(true);
    // One frame's walk is 1/60, written 0.017. It goes along x because the camera is turned by 90
    // degrees.
    EXPECT_EQ(BeforeFrame(), Lines{"camera 0.017 1.4 0 90 0 0"});
    Take({.kind = Kind::KeyUp, .key = Key::W});
    EXPECT_EQ(BeforeFrame(), Lines{});
}

struct WalkCase {
    const char* name;
    std::vector<Key> held;
    std::string line;  // from x 1, y 1.5, z 2 facing +z, level
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class CameraWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(CameraWalkTest, AFrameOfTheHeldKeysMovesTheCameraSoFar) {
    CameraWalk walk;
    for (Key key : GetParam().held) walk.Press(key);
    const auto camera = walk.Step({{1, 1.5f, 2}, 0, 0, 0}, 1.0f / 60);
    ASSERT_TRUE(camera);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((Sim::ScenarioCommand{0, *camera}.ToScript()), GetParam().line);
}

// A frame of 1/60 s gives these speeds: walking 1 a second (2 + 0.0167 = 2.017), rising 0.5 a
// second (1.5 + 0.0083 = 1.508), turning 60 degrees a second (1 a frame) and tilting 45 (0.75 a
// frame), with down as positive.
INSTANTIATE_TEST_SUITE_P(
    Keys, CameraWalkTest,
    testing::Values(WalkCase{"w_walks_forward", {Key::W}, "camera 1 1.5 2.017 0 0 0"},
                    WalkCase{"s_walks_back", {Key::S}, "camera 1 1.5 1.983 0 0 0"},
                    WalkCase{"d_steps_right", {Key::D}, "camera 1.017 1.5 2 0 0 0"},
                    WalkCase{"a_steps_left", {Key::A}, "camera 0.983 1.5 2 0 0 0"},
                    WalkCase{"e_rises", {Key::E}, "camera 1 1.508 2 0 0 0"},
                    WalkCase{"q_sinks", {Key::Q}, "camera 1 1.492 2 0 0 0"},
                    WalkCase{"right_turns_right", {Key::Right}, "camera 1 1.5 2 1 0 0"},
                    WalkCase{"left_turns_left", {Key::Left}, "camera 1 1.5 2 -1 0 0"},
                    WalkCase{"down_tilts_down", {Key::Down}, "camera 1 1.5 2 0 0.75 0"},
                    WalkCase{"up_tilts_up", {Key::Up}, "camera 1 1.5 2 0 -0.75 0"},
                    WalkCase{"opposite_keys_cancel_out", {Key::W, Key::S, Key::E}, "camera 1 1.508 2 0 0 0"}),
    [](const auto& info) { return info.param.name; });

TEST(CameraWalkStepTest, ATiltStopsShortOfStraightDownAndATurnWrapsRound) {
    CameraWalk walk;
    walk.Press(Key::Down);
    walk.Press(Key::Right);
    walk.Press(Key::R);  // no camera key
    const auto camera = walk.Step({{0, 1, 0}, 179.5f, 88.9f, 0}, 1.0f / 60);
    ASSERT_TRUE(camera);
    // The turn makes 179.5 + 1 = 180.5, which wraps to -179.5. The tilt would make 88.9 + 0.75 =
    // 89.65 and is held at 89.
    EXPECT_EQ((Sim::ScenarioCommand{0, *camera}.ToScript()), "camera 0 1 0 -179.5 89 0");
    walk.Release(Key::Down);
    walk.Release(Key::Right);
    // R is still down, but without a camera key Step() gives no pose at all, rather than the old
    // one again.
    EXPECT_FALSE(walk.Step({{0, 1, 0}, 0, 0, 0}, 1.0f / 60));
}

}  // namespace
}  // namespace Window
