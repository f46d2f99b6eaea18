/*
 * Checks that a scenario script becomes the right commands, that a command written out reads back
 * as itself, and that a faulty script is refused with an exact message. Tables drive this: a
 * GoodLine pairs a line with its action and runs through both directions, a BadScript pairs a
 * script with its whole error text. ParseOne and ErrorOf lead these tables into the parser. A test
 * near the end holds everyCommand to the ScenarioAction variant, so a command type without a line
 * there fails. The other tests cover scripts of several lines, line numbers, quoting and command
 * names.
 */
#include "sim/ScenarioParser.h"

#include "engine/core/MessageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Sim {
namespace {

using namespace Commands;
using Engine::LogLevel;
using Engine::ScreenOrientation;

// Parses a script that must hold exactly one command and returns its action alone. The line number
// is dropped, so the tables can state an expected action without a position.
ScenarioAction ParseOne(std::string_view line) {
    const std::vector<ScenarioCommand> commands = ScenarioParser::Parse(line);
    // Checked before front(), which is undefined on an empty vector; a comment alone, for
    // instance, gives 0 commands. A surplus command would otherwise go unnoticed. Nothing here
    // catches the exception, so GoogleTest reports the running test as failed with this text. The
    // view is copied to a string so that it can be joined with +.
    if (commands.size() != 1) throw std::logic_error("expected one command from: " + std::string(line));
    return commands.front().action;
}

// Turns the outcome of a parse into one string, so that a single comparison catches both a wrong
// message and a script that was accepted by mistake. An exception of another type is not caught
// here and fails the test that called.
std::string ErrorOf(std::string_view script) {
    try {
        // The commands are thrown away; what counts is whether this call throws.
        ScenarioParser::Parse(script);
    } catch (const ScenarioError& error) {
        // The text is copied into the returned string before the exception object goes away at the
        // end of the handler.
        return error.what();
    }
    // Cannot be taken for a real message: the texts in the BadScript tables start with "line".
    return "(no error)";
}

// One script line and the action it must become. The struct is used in both directions: the line
// is parsed and compared with the action, and the action is written out and parsed again.
struct GoodLine {
    // A view does not own its text. The tables give it string literals, which live as long as the
    // program; a string joined at run time would leave it dangling, which is why BadScript holds
    // std::string instead.
    std::string_view script;
    // A variant equals another only if both hold the same alternative, so a line that parses to
    // the wrong command type fails even if the numbers in it agree.
    ScenarioAction expected;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// GoodLine. Without it a failing case would be shown as the bytes of the struct rather than as the
// line that was parsed.
void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.script; }

// Has no state of its own. Both tests on it run for each entry of its two tables, everyCommand and
// Lexing, so a line added to either is checked in both directions.
class GoodLineTest : public testing::TestWithParam<GoodLine> {};

// Both sides get line number 1, which leaves the action as the only thing that can differ; real
// line numbers are checked by the tests on ScenarioParserTest. The extra parentheses keep the
// commas inside the braces from being read as further macro arguments.
TEST_P(GoodLineTest, ParsesToItsCommand) {
    EXPECT_EQ((ScenarioCommand{1, ParseOne(GetParam().script)}), (ScenarioCommand{1, GetParam().expected}));
}

// What the runner prints must play the same step again.
TEST_P(GoodLineTest, WrittenBackParsesToTheSameCommand) {
    // Starts from the expected action and not from the parsed line, so a mistake in reading the
    // original line cannot hide one in writing it.
    const ScenarioCommand command{1, GetParam().expected};
    // The spelling may differ from the original: "wait +2" need only come back as Wait{2}. What
    // carries meaning has to survive, though. TapText{""} needs its quotes, since without them the
    // line would have no argument at all, and a location with "after 0" is a different action from
    // one with no delay.
    const std::string script = command.ToScript();
    // The written text is added to the message because the parameter's own printout shows just the
    // original line.
    EXPECT_EQ((ScenarioCommand{1, ParseOne(script)}), command) << "written back as: " << script;
}

// At least one line of each command of the table (checked below).
const GoodLine everyCommand[] = {
    GoodLine{"start", Start{}},
    GoodLine{"start examples", Start{"examples"}},
    GoodLine{"wait 1.5", Wait{1.5}},
    GoodLine{"wait 0", Wait{0}},
    GoodLine{"wait +2", Wait{2}},
    GoodLine{"wait 1e-1", Wait{0.1}},
    GoodLine{"wait 10000000", Wait{10'000'000}},
    GoodLine{"frames 3", Frames{3}},
    GoodLine{"frames 600000000", Frames{600'000'000}},
    GoodLine{"tap MenuButton", Tap{{"MenuButton", 1}}},
    GoodLine{"tap Row#2", Tap{{"Row", 2}}},
    GoodLine{"tap-at 540 1170.5", TapAt{540, 1170.5}},
    GoodLine{"tap-at -10 0", TapAt{-10, 0}},
    GoodLine{"tap-text \"Got it\"", TapText{"Got it"}},
    GoodLine{"tap-text Next", TapText{"Next"}},
    GoodLine{"hold 100 200 0.5", Hold{100, 200, 0.5}},
    GoodLine{"drag 1 2 3 4 0.25", Drag{1, 2, 3, 4, 0.25}},
    GoodLine{"twist -45 1", Twist{-45, 1}},
    GoodLine{"touch 0 540 1170", Touch{0, 540, 1170}},
    GoodLine{"touch 9 0.5 2339.5", Touch{9, 0.5, 2339.5}},
    GoodLine{"lift 1", Lift{1}},
    GoodLine{"back", Back{}},
    GoodLine{"rotate portrait", Rotate{ScreenOrientation::Portrait}},
    GoodLine{"rotate portrait-upside-down", Rotate{ScreenOrientation::PortraitUpsideDown}},
    GoodLine{"rotate landscape-left", Rotate{ScreenOrientation::LandscapeLeft}},
    GoodLine{"rotate landscape-right", Rotate{ScreenOrientation::LandscapeRight}},
    GoodLine{"camera 0 1.4 -2 90 -10", Camera{{0, 1.4, -2, 90, -10}, 0}},
    GoodLine{"camera 0 1.4 -2 90 -10 5", Camera{{0, 1.4, -2, 90, -10}, 5}},
    GoodLine{"camera-move 1 1.5 0 180 0 2", CameraMove{{1, 1.5, 0, 180, 0}, 2}},
    GoodLine{"room living-room", Room{"living-room"}},
    GoodLine{"depth off", Depth{DepthMode::Off}},
    GoodLine{"depth on", Depth{DepthMode::On}},
    GoodLine{"tracking phone", TrackingPhone{1}},
    GoodLine{"tracking phone seed 42", TrackingPhone{42}},
    GoodLine{"tracking exact", TrackingExact{}},
    GoodLine{"permission camera granted", Permission{"camera", PermissionState::Granted}},
    GoodLine{"permission camera denied", Permission{"camera", PermissionState::Denied}},
    GoodLine{"permission storage ask-grant", Permission{"storage", PermissionState::AskGrant}},
    GoodLine{"permission storage ask-deny", Permission{"storage", PermissionState::AskDeny}},
    GoodLine{"permission android.permission.RECORD_AUDIO granted",
             Permission{"android.permission.RECORD_AUDIO", PermissionState::Granted}},
    GoodLine{"location 52.37 4.89", LocationAt{52.37, 4.89, std::nullopt}},
    GoodLine{"location 52.37 4.89 after 0", LocationAt{52.37, 4.89, 0}},
    GoodLine{"location -90 180 after 3", LocationAt{-90, 180, 3}},
    GoodLine{"location off", LocationOff{}},
    GoodLine{"gpu lose-context", GpuLoseContext{}},
    GoodLine{"location fail", LocationFail{}},
    GoodLine{"analytics ready", AnalyticsReady{0}},
    GoodLine{"analytics ready after 0.5", AnalyticsReady{0.5}},
    GoodLine{"analytics unavailable 1", AnalyticsUnavailable{1}},
    GoodLine{"analytics unavailable 7", AnalyticsUnavailable{7}},
    GoodLine{"analytics fail", AnalyticsFail{}},
    GoodLine{"snapshot onboard.png", Snapshot{"onboard.png"}},
    GoodLine{"snapshot steps/1.png", Snapshot{"steps/1.png"}},
    GoodLine{"expect page ARPage", ExpectPage{"ARPage"}},
    GoodLine{"expect text CountText \"Count: 2\"", ExpectText{{"CountText", 1}, "Count: 2"}},
    GoodLine{"expect text Label#3 \"\"", ExpectText{{"Label", 3}, ""}},
    GoodLine{"expect visible MenuButton", ExpectVisible{{"MenuButton", 1}}},
    GoodLine{"expect hidden Menu#2", ExpectHidden{{"Menu", 2}}},
    GoodLine{"expect near TVHolder 0 1.4 3 0.01", ExpectNear{{"TVHolder", 1}, 0, 1.4, 3, 0.01}},
    GoodLine{"expect facing Television 0 0 1 2", ExpectFacing{{"Television", 1}, 0, 0, 1, 2}},
    GoodLine{"expect facing Screen#2 -1 0 -1 0.5", ExpectFacing{{"Screen", 2}, -1, 0, -1, 0.5}},
    GoodLine{"expect upright Television 0.5", ExpectUpright{{"Television", 1}, 0.5}},
    GoodLine{"expect on-wall TVHolder#2 0.01 1", ExpectOnWall{{"TVHolder", 2}, 0.01, 1}},
    GoodLine{"expect tracking normal", ExpectTracking{Engine::TrackingState::Normal, std::nullopt}},
    GoodLine{"expect tracking lost", ExpectTracking{Engine::TrackingState::Lost, std::nullopt}},
    GoodLine{"expect tracking limited excessive-motion",
             ExpectTracking{Engine::TrackingState::Limited, Engine::TrackingReason::ExcessiveMotion}},
    GoodLine{"expect tracking lost insufficient-light",
             ExpectTracking{Engine::TrackingState::Lost, Engine::TrackingReason::InsufficientLight}},
    GoodLine{"expect tracking limited insufficient-features",
             ExpectTracking{Engine::TrackingState::Limited, Engine::TrackingReason::InsufficientFeatures}},
    GoodLine{"expect size Screen 1.66 0.934 0.01", ExpectSize{{"Screen", 1}, 1.66, 0.934, 0.01}},
    GoodLine{"expect occluded Television", ExpectOccluded{{"Television", 1}, std::nullopt}},
    GoodLine{"expect occluded Television 0.25", ExpectOccluded{{"Television", 1}, 0.25}},
    GoodLine{"expect light 0.42", ExpectLight{0.42}},
    GoodLine{"expect log info \"Started\"", ExpectLog{LogLevel::Info, "Started"}},
    GoodLine{"expect log warning \"Low light\"", ExpectLog{LogLevel::Warning, "Low light"}},
    GoodLine{"expect log error \"No SDK: 7\"", ExpectLog{LogLevel::Error, "No SDK: 7"}},
    GoodLine{"expect analytics screen \"Onboard\"", ExpectAnalyticsScreen{"Onboard"}},
    GoodLine{"expect analytics event \"tap\"", ExpectAnalyticsEvent{"tap", {}}},
    GoodLine{"expect analytics event \"select\" id=42 label=\"LG OLED\" empty= eq=a=b",
             ExpectAnalyticsEvent{"select", {{"id", "42"}, {"label", "LG OLED"}, {"empty", ""}, {"eq", "a=b"}}}},
    GoodLine{"expect link \"https://example.com/a?b=1#top\"", ExpectLink{"https://example.com/a?b=1#top"}},
    GoodLine{"expect share \"/data/VantoraTV.png\"", ExpectShare{"/data/VantoraTV.png"}},
    GoodLine{"expect share VantoraTV.png", ExpectShare{"VantoraTV.png"}},
    GoodLine{"expect file \"VantoraTV.png\"", ExpectFile{"VantoraTV.png"}},
    GoodLine{"expect quit", ExpectQuit{}},
};

// ValuesIn copies the array, and each entry becomes a case of both tests above. The cases are
// numbered by position, so a line inserted in the middle shifts the test names of those after it.
INSTANTIATE_TEST_SUITE_P(EveryCommand, GoodLineTest, testing::ValuesIn(everyCommand));

// Words, quotes, escapes and comments, each checked through the command it ends up in.
INSTANTIATE_TEST_SUITE_P(
    Lexing, GoodLineTest,
    testing::Values(
        GoodLine{"  wait\t 2  ", Wait{2}}, GoodLine{"wait 2 # settle the fade", Wait{2}},
        GoodLine{"wait 2 #no space after the hash", Wait{2}},
        GoodLine{"tap-text \"say \\\"hi\\\"\"", TapText{"say \"hi\""}},
        GoodLine{"tap-text \"back\\\\slash\"", TapText{"back\\slash"}},
        GoodLine{"tap-text \"# not a comment\"", TapText{"# not a comment"}}, GoodLine{"tap-text \"\"", TapText{""}},
        GoodLine{"tap-text Me\"nu Bu\"tton", TapText{"Menu Button"}}, GoodLine{"tap-text a\\b", TapText{"a\\b"}},
        GoodLine{"tap-text \"a\tb\"", TapText{"a\tb"}}, GoodLine{"tap \"Menu Button\"", Tap{{"Menu Button", 1}}},
        GoodLine{"tap \"Menu Button\"#2", Tap{{"Menu Button", 2}}}, GoodLine{"tap \"Row#2\"", Tap{{"Row#2", 1}}},
        GoodLine{"tap \"#2\"", Tap{{"#2", 1}}}, GoodLine{"tap A#B", Tap{{"A#B", 1}}},
        GoodLine{"tap A#", Tap{{"A#", 1}}}, GoodLine{"tap A#1#12", Tap{{"A#1", 12}}},
        GoodLine{"tap Row#1", Tap{{"Row", 1}}}, GoodLine{"room \"my room\"", Room{"my room"}}));

// One script that must be refused, with the message it must be refused with. Both members own
// their text, because some cases are put together at run time, one with a million letters, and one
// script contains a zero byte. That script is given its length of 19 explicitly; built from the
// literal alone, it would end at the zero, after "ab.
struct BadScript {
    std::string script;
    std::string message;
};

// Shows the script alone, since a failed comparison prints both messages anyway. Like the function
// for GoodLine, it must stay in the namespace of its type to be found.
void PrintTo(const BadScript& bad, std::ostream* out) { *out << bad.script; }

// Serves three tables: Commands for arguments and their values, Limits for oversized durations and
// control characters in file names, and Lexing for quotes, escapes and line ends.
class BadScriptTest : public testing::TestWithParam<BadScript> {};

// The whole message has to match, so a fault reported under the wrong line or command fails even
// if the problem itself is described correctly. Rewording an error in the parser means changing
// its rows here.
TEST_P(BadScriptTest, FailsNamingLineCommandAndProblem) { EXPECT_EQ(ErrorOf(GetParam().script), GetParam().message); }

// Keywords match by case, so 'Wait' and 'Portrait' are refused. A number must fill its word:
// '1,5', '+-1' and '2#s' fail, as do inf, nan and the overflowing 1e999. A hash starts a comment
// only at the start of a word, so "tap #2" has 0 arguments, while 'Row#0' reaches the target check
// and fails on its index. The codes of "analytics unavailable" run from 1 to 7 inclusive, so 0 and
// 8 fail. The last row's name is 10 letters longer than MaxShown; the message keeps MaxShown
// letters and adds "...".
INSTANTIATE_TEST_SUITE_P(
    Commands, BadScriptTest,
    testing::Values(
        BadScript{"start\n\n# set up\nwait abc", "line 4: wait: expected a number of seconds, got 'abc'"},
        BadScript{"jump 3", "line 1: unknown command 'jump'"}, BadScript{"Wait 3", "line 1: unknown command 'Wait'"},
        BadScript{"start a b", "line 1: start: expected 0 or 1 arguments (start [SCENE]), got 2"},
        BadScript{"wait", "line 1: wait: expected 1 argument (wait S), got 0"},
        BadScript{"wait -1", "line 1: wait: expected a number of seconds of at least 0, got '-1'"},
        BadScript{"wait inf", "line 1: wait: expected a number of seconds, got 'inf'"},
        BadScript{"wait nan", "line 1: wait: expected a number of seconds, got 'nan'"},
        BadScript{"wait 1e999", "line 1: wait: expected a number of seconds, got '1e999'"},
        BadScript{"wait 1,5", "line 1: wait: expected a number of seconds, got '1,5'"},
        BadScript{"wait +-1", "line 1: wait: expected a number of seconds, got '+-1'"},
        BadScript{"wait 2#s", "line 1: wait: expected a number of seconds, got '2#s'"},
        BadScript{"frames 1.5", "line 1: frames: expected a whole number of frames, got '1.5'"},
        BadScript{"frames -2", "line 1: frames: expected a whole number of frames of at least 0, got '-2'"},
        BadScript{"tap", "line 1: tap: expected 1 argument (tap TARGET), got 0"},
        BadScript{"tap #2", "line 1: tap: expected 1 argument (tap TARGET), got 0"},
        BadScript{"tap Row#0", "line 1: tap: expected a target NAME or NAME#N with N of 1 or more, got 'Row#0'"},
        BadScript{"tap Row#99999999999",
                  "line 1: tap: expected a target NAME or NAME#N with N of 1 or more, got 'Row#99999999999'"},
        BadScript{"tap \"\"", "line 1: tap: expected a target NAME or NAME#N, got ''"},
        BadScript{"tap \"\"#2", "line 1: tap: expected a target NAME or NAME#N, got '#2'"},
        BadScript{"tap-at 1", "line 1: tap-at: expected 2 arguments (tap-at X Y), got 1"},
        BadScript{"tap-at 1 y", "line 1: tap-at: expected a y pixel, got 'y'"},
        BadScript{"hold 1 2", "line 1: hold: expected 3 arguments (hold X Y S), got 2"},
        BadScript{"drag 1 2 3 4 -1", "line 1: drag: expected a number of seconds of at least 0, got '-1'"},
        BadScript{"twist x 1", "line 1: twist: expected an angle in degrees, got 'x'"},
        BadScript{"touch 10 1 2", "line 1: touch: expected a finger from 0 to 9, got '10'"},
        BadScript{"touch 0 1", "line 1: touch: expected 3 arguments (touch FINGER X Y), got 2"},
        BadScript{"lift", "line 1: lift: expected 1 argument (lift FINGER), got 0"},
        BadScript{"back now", "line 1: back: expected no arguments (back), got 1"},
        BadScript{"tracking phone 7", "line 1: tracking phone: expected seed, got '7'"},
        BadScript{"tracking phone seed", "line 1: tracking phone: expected a seed after seed"},
        BadScript{"tracking phone seed -1", "line 1: tracking phone: expected a seed of at least 0, got '-1'"},
        BadScript{"tracking fuzzy", "line 1: tracking: expected phone or exact, got 'fuzzy'"},
        BadScript{"expect tracking fine", "line 1: expect tracking: expected normal, limited or lost, got 'fine'"},
        BadScript{"expect tracking normal excessive-motion", "line 1: expect tracking: normal tracking has no reason"},
        BadScript{"expect tracking lost dark",
                  "line 1: expect tracking: expected excessive-motion, insufficient-features or insufficient-light, "
                  "got 'dark'"},
        BadScript{"expect upright Television",
                  "line 1: expect upright: expected 2 arguments (expect upright TARGET "
                  "TOL_DEG), got 1"},
        BadScript{"rotate sideways",
                  "line 1: rotate: expected portrait, portrait-upside-down, landscape-left or landscape-right, "
                  "got 'sideways'"},
        BadScript{"rotate Portrait",
                  "line 1: rotate: expected portrait, portrait-upside-down, landscape-left or landscape-right, "
                  "got 'Portrait'"},
        BadScript{"camera 1 2 3 4", "line 1: camera: expected 5 or 6 arguments (camera X Y Z YAW PITCH [ROLL]), got 4"},
        BadScript{"camera-move 1 2 3 4 5",
                  "line 1: camera-move: expected 6 arguments (camera-move X Y Z YAW PITCH S), got 5"},
        BadScript{"camera 1e300 0 0 0 0",
                  "line 1: camera: expected an x in metres from -100000 to 100000, got '1e300'"},
        BadScript{"camera 0 1.4 0 0 0 -2e6",
                  "line 1: camera: expected a roll in degrees from -1000000 to 1000000, got '-2e6'"},
        BadScript{"camera-move 0 1.4 0 1e300 0 1",
                  "line 1: camera-move: expected a yaw in degrees from -1000000 to 1000000, got '1e300'"},
        BadScript{"room", "line 1: room: expected 1 argument (room NAME), got 0"},
        BadScript{"depth", "line 1: depth: expected 1 argument (depth on|off), got 0"},
        BadScript{"depth none", "line 1: depth: expected on or off, got 'none'"},
        BadScript{"expect occluded Television 1.5",
                  "line 1: expect occluded: expected a fraction from 0 to 1, got '1.5'"},
        BadScript{"expect light -0.1", "line 1: expect light: expected a brightness of at least 0, got '-0.1'"},
        BadScript{"permission camera yes",
                  "line 1: permission: expected granted, denied, ask-grant or ask-deny, got 'yes'"},
        BadScript{"permission LOCATION granted",
                  "line 1: permission: expected a permission the phone knows, location, storage, camera or mic, or "
                  "its platform name, android.permission.ACCESS_COARSE_LOCATION, "
                  "android.permission.WRITE_EXTERNAL_STORAGE, android.permission.CAMERA or "
                  "android.permission.RECORD_AUDIO; got 'LOCATION'"},
        BadScript{"permission \"\" granted",
                  "line 1: permission: expected a permission the phone knows, location, "
                  "storage, camera or mic, or its platform name, android.permission.ACCESS_COARSE_LOCATION, "
                  "android.permission.WRITE_EXTERNAL_STORAGE, android.permission.CAMERA or "
                  "android.permission.RECORD_AUDIO; got ''"},
        BadScript{"location", "line 1: location: expected LAT LON [after S], off or fail, got 0 arguments"},
        BadScript{"location on", "line 1: location: expected LAT LON [after S], off or fail, got 'on'"},
        BadScript{"location 91 0", "line 1: location: expected a latitude in degrees from -90 to 90, got '91'"},
        BadScript{"location 0 -180.5",
                  "line 1: location: expected a longitude in degrees from -180 to 180, got '-180.5'"},
        BadScript{"location 1 2 3", "line 1: location: expected 'after S', got '3'"},
        BadScript{"location 1 2 after", "line 1: location: expected a number of seconds after 'after'"},
        BadScript{"location 1 2 after x", "line 1: location: expected a number of seconds, got 'x'"},
        BadScript{"location 1 2 after 1 2",
                  "line 1: location: expected LAT LON [after S], off or fail, got 5 arguments"},
        BadScript{"analytics", "line 1: analytics: expected ready, unavailable or fail"},
        BadScript{"analytics maybe", "line 1: analytics: expected ready, unavailable or fail, got 'maybe'"},
        BadScript{"analytics fail now", "line 1: analytics fail: expected no arguments (analytics fail), got 1"},
        BadScript{"analytics ready 2", "line 1: analytics ready: expected 'after S', got '2'"},
        BadScript{"analytics ready after 1 2",
                  "line 1: analytics ready: expected 0 to 2 arguments (analytics ready [after S]), got 3"},
        BadScript{"analytics unavailable",
                  "line 1: analytics unavailable: expected 1 argument (analytics unavailable CODE), got 0"},
        BadScript{"analytics unavailable 0",
                  "line 1: analytics unavailable: expected a dependency status code (0 is 'analytics ready') from 1 "
                  "to 7, got '0'"},
        BadScript{"analytics unavailable 8",
                  "line 1: analytics unavailable: expected a dependency status code (0 is 'analytics ready') from 1 "
                  "to 7, got '8'"},
        BadScript{"snapshot shot.jpg",
                  "line 1: snapshot: expected a relative file name ending in .png, got 'shot.jpg'"},
        BadScript{"snapshot /tmp/a.png",
                  "line 1: snapshot: expected a relative file name ending in .png, got '/tmp/a.png'"},
        BadScript{"snapshot ../a.png",
                  "line 1: snapshot: expected a relative file name ending in .png, got '../a.png'"},
        BadScript{"snapshot .png", "line 1: snapshot: expected a relative file name ending in .png, got '.png'"},
        BadScript{"expect",
                  "line 1: expect: expected page, text, visible, hidden, near, facing, upright, on-wall, tracking, "
                  "size, occluded, light, log, analytics, link, share, file or quit"},
        BadScript{"expect title X",
                  "line 1: expect: expected page, text, visible, hidden, near, facing, upright, on-wall, tracking, "
                  "size, occluded, light, log, analytics, link, share, file or quit, got 'title'"},
        BadScript{"expect near TV 0 1 2",
                  "line 1: expect near: expected 5 arguments (expect near TARGET X Y Z TOL), got 4"},
        BadScript{"expect near TV 0 1 2 -0.1",
                  "line 1: expect near: expected a tolerance in metres of at least 0, got '-0.1'"},
        BadScript{"expect on-wall TV 0.01",
                  "line 1: expect on-wall: expected 3 arguments (expect on-wall TARGET TOL TOL_DEG), got 2"},
        BadScript{"expect on-wall TV 0.01 -1",
                  "line 1: expect on-wall: expected a tolerance in degrees of at least 0, got '-1'"},
        BadScript{"expect facing TV 0 0 0 5", "line 1: expect facing: expected a direction, got (0, 0, 0)"},
        BadScript{"expect facing TV 0 0 one 5", "line 1: expect facing: expected a direction's z, got 'one'"},
        BadScript{"expect size Screen 1.6",
                  "line 1: expect size: expected 4 arguments (expect size TARGET W H TOL), got 2"},
        BadScript{"expect size Screen -1 0.9 0.01",
                  "line 1: expect size: expected a width in metres of at least 0, got '-1'"},
        BadScript{"expect page", "line 1: expect page: expected 1 argument (expect page CLASS), got 0"},
        BadScript{"expect text Title",
                  "line 1: expect text: expected 2 arguments (expect text TARGET \"TEXT\"), got 1"},
        BadScript{"expect visible", "line 1: expect visible: expected 1 argument (expect visible TARGET), got 0"},
        BadScript{"expect hidden a b", "line 1: expect hidden: expected 1 argument (expect hidden TARGET), got 2"},
        BadScript{"expect log debug \"x\"", "line 1: expect log: expected info, warning or error, got 'debug'"},
        BadScript{"expect analytics", "line 1: expect analytics: expected screen or event"},
        BadScript{"expect analytics page \"x\"", "line 1: expect analytics: expected screen or event, got 'page'"},
        BadScript{"expect analytics event",
                  "line 1: expect analytics event: expected at least 1 argument (expect analytics event \"NAME\" "
                  "[KEY=VALUE ...]), got 0"},
        BadScript{"expect analytics event \"e\" k=v loose",
                  "line 1: expect analytics event: expected a parameter KEY=VALUE, got 'loose'"},
        BadScript{"expect analytics event \"e\" =v",
                  "line 1: expect analytics event: expected a parameter KEY=VALUE, got '=v'"},
        BadScript{"expect link", "line 1: expect link: expected 1 argument (expect link \"URL\"), got 0"},
        BadScript{
            "expect file \"/etc/hostname\"",
            "line 1: expect file: expected the name of a file in --data-dir, without a folder, got '/etc/hostname'"},
        BadScript{"expect file \"../x\"",
                  "line 1: expect file: expected the name of a file in --data-dir, without a folder, got '../x'"},
        BadScript{"expect file \"shots/VantoraTV.png\"",
                  "line 1: expect file: expected the name of a file in --data-dir, without a folder, got "
                  "'shots/VantoraTV.png'"},
        BadScript{"expect file ..",
                  "line 1: expect file: expected the name of a file in --data-dir, without a folder, got '..'"},
        BadScript{"expect file \"\"",
                  "line 1: expect file: expected the name of a file in --data-dir, without a folder, got ''"},
        BadScript{"expect quit now", "line 1: expect quit: expected no arguments (expect quit), got 1"},
        BadScript{"tap " + std::string(Engine::MessageText::MaxShown + 10, 'x') + "#0",
                  "line 1: tap: expected a target NAME or NAME#N with N of 1 or more, got '" +
                      std::string(Engine::MessageText::MaxShown, 'x') + "...'"}));

// A line whose frames would not fit the counters that play them, and file names a file system
// would cut short or show garbled.
INSTANTIATE_TEST_SUITE_P(
    Limits, BadScriptTest,
    testing::Values(
        BadScript{"wait 1e300", "line 1: wait: expected a number of seconds of at most 10000000, got '1e300'"},
        BadScript{"hold 1 2 1e10", "line 1: hold: expected a number of seconds of at most 10000000, got '1e10'"},
        BadScript{"twist 90 10000000.5",
                  "line 1: twist: expected a number of seconds of at most 10000000, got '10000000.5'"},
        BadScript{"location 1 2 after 1e20",
                  "line 1: location: expected a number of seconds of at most 10000000, got '1e20'"},
        BadScript{"frames 99999999999",
                  "line 1: frames: expected a whole number of frames of at most 600000000, got '99999999999'"},
        BadScript{std::string("snapshot \"ab\0c.png\"", 19),
                  "line 1: snapshot: expected a file name without control characters, got 'ab\\x00c.png'"},
        BadScript{"snapshot \"a\x1b[2Jb.png\"",
                  "line 1: snapshot: expected a file name without control characters, got 'a\\x1b[2Jb.png'"},
        BadScript{"snapshot \"a\x7f.png\"",
                  "line 1: snapshot: expected a file name without control characters, got 'a\\x7f.png'"},
        BadScript{"room \"living\troom\"",
                  "line 1: room: expected a file name without control characters, got 'living\\x09room'"}));

INSTANTIATE_TEST_SUITE_P(
    Lexing, BadScriptTest,
    testing::Values(
        BadScript{"wait 1\ntap-text \"Got it",
                  "line 2: tap-text: unterminated quoted text (the closing \" is missing)"},
        BadScript{"\"tap", "line 1: unterminated quoted text (the closing \" is missing)"},
        BadScript{"tap-text \"ends in backslash\\\"",
                  "line 1: tap-text: unterminated quoted text (the closing \" is missing)"},
        BadScript{"tap-text \"a\\nb\"",
                  "line 1: tap-text: unknown escape '\\n' in quoted text (only \\\" and \\\\ are escapes)"},
        BadScript{"wait 1\r\nwait 2\r\nwait x\r\n", "line 3: wait: expected a number of seconds, got 'x'"},
        BadScript{"wait 1\rwait 2\rwait x\r", "line 3: wait: expected a number of seconds, got 'x'"},
        BadScript{"tap-text \"Got\rit\"", "line 1: tap-text: unterminated quoted text (the closing \" is missing)"},
        BadScript{"\xEF\xBB\xBFwait x", "line 1: wait: expected a number of seconds, got 'x'"},
        // A pasted or fuzzed line: its first word is shown cut short, its control bytes escaped.
        BadScript{"\x1b[2J" + std::string(1'000'000, 'a') + " \"x",
                  "line 1: \\x1b[2J" + std::string(Engine::MessageText::MaxShown - 7, 'a') +
                      "...: unterminated quoted text (the closing \" is missing)"},
        BadScript{"tap-text \"a\\\x01\"",
                  "line 1: tap-text: unknown escape '\\\\x01' in quoted text (only \\\" and \\\\ are escapes)"}));

// Commands keep the line they stood on in the source, not their place among the commands, so that
// a message about a step points to the right line of the script.
TEST(ScenarioParserTest, SkipsBlankAndCommentLinesAndKeepsSourceLines) {
    const std::string script =
        "# onboarding, first visit\n"
        "\n"
        "permission camera granted\r\n"
        "   \t\n"
        "start   # scene from the command line\n"
        "   # indented comment\n"
        "tap NextButton\n"
        "expect page ARPage";  // no newline at the end
    const std::vector<ScenarioCommand> expected = {
        {3, Permission{"camera", PermissionState::Granted}},
        {5, Start{}},
        {7, Tap{{"NextButton", 1}}},
        {8, ExpectPage{"ARPage"}},
    };
    EXPECT_EQ(ScenarioParser::Parse(script), expected);
}

// Having nothing to do is not an error: the parser returns an empty list and does not throw, so a
// caller that needs at least one command has to check for that itself.
TEST(ScenarioParserTest, EmptyOrCommentOnlyScriptHasNoCommands) {
    EXPECT_TRUE(ScenarioParser::Parse("").empty());
    // Two blank lines and a comment. The newline after the comment must not produce a command
    // either.
    EXPECT_TRUE(ScenarioParser::Parse("\n\n# nothing yet\n").empty());
}

// Checks the number that the exception carries in Line(), apart from the "line N" in its text,
// which the BadScript tables compare.
TEST(ScenarioParserTest, ErrorCarriesItsLineNumber) {
    try {
        ScenarioParser::Parse("start\nwait 1\n\nframes x\nwait y");
        // Records a failure and leaves the test. Without it, a parser that accepted the script
        // would let the test pass with nothing checked.
        FAIL() << "no error for 'frames x'";
    } catch (const ScenarioError& error) {
        // Reached only for a ScenarioError; an exception of another type passes this handler by
        // and GoogleTest reports it as a failure.
        EXPECT_EQ(error.Line(), 4);
    }
}

// The round trip above leaves the spelling open, as long as the same action comes back. These
// cases fix the exact text, above all where a name and its index could be mixed up.
TEST(ScenarioCommandTest, WritesNamesThatWouldReadAsAnIndexInQuotes) {
    // {"Row#2", 1} is an object whose name contains the hash, so the name is quoted and the index
    // 1 left out; bare, it would read as the second Row. With index 3 the number follows the
    // closing quote: "Row#2"#3. The name #x needs quotes because a bare one would start a comment,
    // and a name with a blank because it would split into two words.
    const struct {
        ScenarioAction action;
        // Compared character by character. Whole numbers are written without a decimal point, as
        // in "location 1.5 -2", and a delay of 0 is still written as "after 0", while a missing
        // one leaves the word out.
        std::string_view script;
    } cases[] = {
        {Tap{{"Row#2", 1}}, "tap \"Row#2\""},
        {Tap{{"Row#2", 3}}, "tap \"Row#2\"#3"},
        {Tap{{"My Row", 2}}, "tap \"My Row\"#2"},
        {Tap{{"#x", 1}}, "tap \"#x\""},
        {ExpectShare{"a b"}, "expect share \"a b\""},
        {LocationAt{1.5, -2, std::nullopt}, "location 1.5 -2"},
        {LocationAt{1.5, -2, 0}, "location 1.5 -2 after 0"},
        {AnalyticsReady{2}, "analytics ready after 2"},
    };
    // The line number 1 is needed only to build the command; none of the expected scripts contains
    // it. On failure, the comparison shows the text that was written.
    for (const auto& c : cases) EXPECT_EQ((ScenarioCommand{1, c.action}).ToScript(), c.script);
}

// Lists the script words of each alternative of ScenarioAction in the variant's own order, so that
// entry i describes the command whose index() is i. The indices are deduced from the type of the
// argument; its value is not used, hence no name for it.
template <std::size_t... I>
std::vector<std::string> WordsOfEachCommand(std::index_sequence<I...>) {
    // The template parameter gives the lambda the command's type, whose static members hold the
    // words. The object passed in serves only to deduce that type.
    auto words = []<class C>(const C&) {
        // Some commands have a second part, the form, which is added after a space; others have
        // only a keyword. Inside a template, the requires expression is simply false for a type
        // without a form, and if constexpr then drops the branch, so C::form is not compiled for
        // that type. Outside a template the missing member would be a compile error.
        if constexpr (requires { C::form; }) return std::string(C::keyword) + " " + std::string(C::form);
        return std::string(C::keyword);
    };
    // Expands to one default-constructed command per index, so each alternative has to be
    // default-constructible for this to compile. The elements of a braced list are evaluated from
    // left to right.
    return {words(std::variant_alternative_t<I, ScenarioAction>{})...};
}

// So that a command added to the table is parsed and written back by the tests above.
TEST(ScenarioCommandTest, EveryCommandOfTheTableHasALineThatRoundTrips) {
    // The number of alternatives comes from the variant itself: for N of them the sequence is 0 to
    // N - 1. A new command type therefore lengthens this list without any edit here.
    const std::vector<std::string> commands =
        WordsOfEachCommand(std::make_index_sequence<std::variant_size_v<ScenarioAction>>{});
    // One flag for each alternative, all of them false to begin with.
    std::vector<bool> covered(commands.size());
    // index() is the position of the alternative that the expected action holds, the same
    // numbering as in commands. Several lines for one command set the same flag again, which
    // changes nothing. The flag rests on the expected action alone; that the line really parses to
    // it is up to GoodLineTest. Lines in the Lexing table do not count here.
    for (const GoodLine& line : everyCommand) covered[line.expected.index()] = true;
    // Goes by index because the flags and the words are two lists in step with each other.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // An EXPECT and not an ASSERT, so a single run names each command that has no line, not
        // just the first one.
        EXPECT_TRUE(covered[i]) << "no line of everyCommand is a " << commands[i] << " command";
    }
}

// The name follows from the type of the action alone, so default-made commands with no position,
// text or parameters are enough here.
TEST(ScenarioCommandTest, NameIsTheKeywordAScriptWrites) {
    // The keyword keeps the hyphen of the script, unlike the type's name.
    EXPECT_EQ((ScenarioCommand{1, TapAt{}}).Name(), "tap-at");
    // LocationOff is a type of its own, yet its name is the bare "location" without "off". Code
    // that must tell it from LocationAt or LocationFail has to look at the action, not at the
    // name.
    EXPECT_EQ((ScenarioCommand{1, LocationOff{}}).Name(), "location");
    // For an expect command the name goes on past the first word, which tells one expectation from
    // another; the event's name and its parameters are not part of it.
    EXPECT_EQ((ScenarioCommand{1, ExpectAnalyticsEvent{}}).Name(), "expect analytics event");
}

}  // namespace
}  // namespace Sim
