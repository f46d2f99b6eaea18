/*
 * Plays short scripts through a scenario runner against scenes built in code, then checks the
 * run's status, the exact text of its report, and often its trace, log lines and frame count. The
 * base fixture registers the scene "ui" before a script runs, and the parameterized suites derive
 * from it so that their tables can use the same controls. Many expected numbers rest on three
 * costs: starting a scene plays one frame, a tap plays two (down, then up), and a second of
 * waiting plays 60. Positions and sibling order in the scene are therefore part of the expected
 * results.
 */
#include "SimFixture.h"

#include "engine/content/PngCodec.h"
#include "engine/core/Errors.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectMask.h"
#include "tests/content/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Sim::Testing {
namespace {

using Engine::Rect;
namespace fs = std::filesystem;

// Logs the screen width its first frame sees.
class WidthProbe : public Engine::Component {
protected:
    void Start() override { Engine::Log::Info("width " + std::to_string(Engine::Screen::Width())); }
};

// Awake throws while AddComponent is still building the scene, before the frame loop could catch
// and log it, so the exception reaches the runner.
class Breaker : public Engine::Component {
protected:
    void Awake() override { throw Engine::InvalidOperationError("no window"); }
};

// A screen of controls:
// - NextButton "Next" at the bottom left; three buttons named Row, the second inactive, each
//   logging which row was picked;
// - Hidden, a button under Cover, a box drawn on top of it;
// - Faded, a group at alpha 0 holding the text Ghost;
// - LinkButton opens a link, CrashButton throws;
// - Unlit, a box whose image is switched off (as a toggle's check mark is while it is off);
// - Window, a masked box showing the button Peek and clipping the button Clipped ("Far") below
//   it, and Offscreen, a button beyond the right edge of the screen;
// - the key probe on the canvas quits on the back key.
class ScenarioRunnerTest : public SimFixture {
protected:
    // Tests depend on these rectangles and on the order of creation, so moving or inserting a
    // control can change expected messages far below. Rectangles are x, y, width, height, relative
    // to the parent.
    ScenarioRunnerTest() {
        AddScene("ui", [](Engine::Scene& scene) {
            Engine::GameObject& canvas = MakeCanvas(scene);
            canvas.AddComponent<KeyProbe>();
            canvas.AddComponent<WidthProbe>();
            MakeButton(canvas, "NextButton", {100, 100, 300, 100}, "Next");
            for (int row = 1; row <= 3; ++row) {
                // The click handler runs long after this loop step has ended, so it must capture
                // the label by value.
                const std::string label = "Row " + std::to_string(row);
                // The rows start at y 450, 600 and 750, each 100 high, which leaves gaps of 50
                // between them.
                MakeButton(canvas, "Row", {100, 300.0f + 150.0f * static_cast<float>(row), 600, 100}, label,
                           [label] { Engine::Log::Info("picked " + label); });
            }
            // NextButton is child 0 and the rows are children 1 to 3, so index 2 is "Row 2". A
            // control added before the rows would shift this index. Lookups count active objects
            // only, so Row#2 in a script means "Row 3" and Row#3 does not exist.
            canvas.Children()[2]->SetActive(false);  // the second Row
            MakeButton(canvas, "Hidden", {500, 1500, 200, 200}, "Under");
            // Cover spans x 450 to 750 and y 1450 to 1750, which encloses all of Hidden (500 to
            // 700, 1500 to 1700). It is created later and so lies on top, taking any touch aimed
            // at Hidden's centre.
            MakeBox(canvas, "Cover", {450, 1450, 300, 300});
            Engine::GameObject& faded = MakeRect(canvas, "Faded", {0, 2000, 1080, 100});
            // The alpha is set on the group only, yet Ghost below it must also count as faded out,
            // which shows that visibility takes the parents into account.
            faded.AddComponent<Engine::UI::CanvasGroup>().SetAlpha(0);
            MakeRect(faded, "Ghost", {0, 0, 1080, 100}).AddComponent<Engine::UI::Text>().SetText("Boo");
            MakeButton(canvas, "LinkButton", {700, 100, 300, 100}, "Open",
                       [] { Engine::Application::OpenURL("https://example.com/tv"); });
            MakeButton(canvas, "CrashButton", {700, 250, 300, 100}, "Crash",
                       [] { throw Engine::InvalidOperationError("the button broke"); });
            // Only the image is disabled. The object stays active, so a script can still find it
            // by name and must be told that it draws nothing.
            MakeBox(canvas, "Unlit", {0, 2200, 100, 100}).GetComponent<Engine::UI::Image>()->SetEnabled(false);
            Engine::GameObject& window = MakeRect(canvas, "Window", {100, 1000, 400, 200});
            window.AddComponent<Engine::UI::RectMask>();
            MakeButton(window, "Peek", {0, 0, 400, 100}, "Near");
            // Clipped's centre is (100 + 0 + 200, 1000 - 150 + 50) = (300, 900), while the
            // window's mask covers y 1000 to 1200. The point is on the screen but outside the
            // mask.
            MakeButton(window, "Clipped", {0, -150, 400, 100}, "Far");
            // The centre is (1250, 150), beyond the screen's width of 1080, and no mask is
            // involved, so a tap here fails for a different reason than one on Clipped.
            MakeButton(canvas, "Offscreen", {1200, 100, 100, 100}, "Away");
            // Created directly in the scene instead of under the canvas, so it has no rectangle
            // that a tap could aim at.
            scene.CreateObject("Plain");
        });
    }

    std::string Report() const { return report_.str(); }
};

struct InvalidCase {
    // Becomes part of the test's name through the generator at the end of the suite, so it may
    // hold only letters, digits and underscores and must be unique within the table.
    std::string name;
    std::string script;
    // Compared with the whole report, so a case also fails if the runner says anything more than
    // this.
    std::string report;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter.
// It has to stay in the same namespace as the struct.
void PrintTo(const InvalidCase& c, std::ostream* out) { *out << c.name; }

class InvalidScriptTest : public ScenarioRunnerTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidScriptTest, ExitsWithTheLineAndWhatIsWrong) {
    EXPECT_EQ(Play(GetParam().script), RunStatus::Invalid);
    EXPECT_EQ(Report(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidScriptTest,
    testing::Values(
        InvalidCase{"second_start", "start ui\nwait 1\nstart ui\n",
                    "line 3: start: the scene has already started at line 1\n"},
        InvalidCase{"start_after_the_scene_was_needed", "rotate landscape-left\nframes 2\nstart ui\n",
                    "line 3: start: the scene has already started at line 2\n"},
        InvalidCase{"sdk_answer_after_start", "analytics ready\nstart ui\nanalytics unavailable 3\n",
                    "line 3: analytics: must come before the scene starts, which it did at line 2\n"},
        InvalidCase{"sdk_answer_after_the_scene_was_needed", "wait 1\nanalytics fail\n",
                    "line 2: analytics: must come before the scene starts, which it did at line 1\n"},
        InvalidCase{"missing_scene", "# no such scene\nstart nowhere\n",
                    "line 2: start: cannot load the scene 'nowhere': content/scenes/nowhere.json: no such file\n"},
        InvalidCase{"missing_default_scene", "frames 1\n",
                    "line 1: frames: cannot load the scene 'main': content/scenes/main.json: no such file\n"},
        InvalidCase{"one_wait_beyond_the_time_limit", "wait 3601\n",
                    "line 1: wait: by this line the script plays 3601 s of game time, more than the limit of 3600 s\n"},
        InvalidCase{"lines_beyond_the_time_limit_together",
                    "start ui\nwait 1800\nhold 1 1 1800\nframes 1\ntap-at 1 1\n",
                    "line 4: frames: by this line the script plays 3600.02 s of game time, more than the limit of "
                    "3600 s\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScenarioRunnerTest, TheTimeLimitHoldsBeforeAnythingPlaysAndCanBeRaised) {
    // 0.5 s and 31 frames make 0.5 + 31/60 = 1.01667 s, one frame too many.
    EXPECT_EQ(Play("start ui\nwait 0.5\nframes 31\n", {.maxSeconds = 1}), RunStatus::Invalid);
    EXPECT_EQ(Report(),
              "line 3: frames: by this line the script plays 1.01667 s of game time, more than the limit of 1 s\n");
    // An unloaded session and an empty trace prove that the whole script was added up first, since
    // the lines before the offending one did not play either.
    EXPECT_FALSE(session_->IsLoaded());
    EXPECT_TRUE(TraceRecords().empty());

    // 0.5 + 30/60 is exactly 1 s, so the limit itself is still allowed. The frame that starts the
    // scene is not charged to the script's time, yet it is counted below: 1 + 30 + 30 = 61.
    EXPECT_EQ(Play("start ui\nwait 0.5\nframes 30\n", {.maxSeconds = 1}), RunStatus::Passed);
    EXPECT_EQ(Engine::Time::FrameCount(), 61);
}

// Once the trace cannot take a record the run stops at that line: a run whose trace holds nothing
// is invalid as a whole, one whose trace was cut short has failed.
TEST_F(ScenarioRunnerTest, ATraceThatCannotBeWrittenAtAllMakesTheRunInvalid) {
    // The bad state stays set on the stream, so the very first record is refused.
    traceText_.setstate(std::ios::badbit);
    EXPECT_EQ(Play("start ui\ntap NextButton\n"), RunStatus::Invalid);
    EXPECT_EQ(Report(), "line 1: start ui: cannot write the trace: the stream refused the line\n");
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
}

TEST_F(ScenarioRunnerTest, ATraceCutShortStopsTheRunAsFailedAndKeepsItsRecordsWhole) {
    AddScene("cut", [this](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Cut", {100, 100, 300, 100}, "Cut",
                   [this] { traceText_.setstate(std::ios::badbit); });
    });
    EXPECT_EQ(Play("start cut\nexpect visible Cut\ntap Cut\nexpect visible Cut\n"), RunStatus::Failed);
    // The tap's own records went out before the click cut the stream; the next expect's did not.
    EXPECT_EQ(Report(), "line 4: expect visible Cut: cannot write the trace: the stream refused the line\n");
    const std::vector<nlohmann::json> records = TraceRecords();
    // Stop here when the count is wrong, because the indexing below would read past the end of a
    // shorter vector.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "expect");
    EXPECT_EQ(records[1]["kind"], "tap");
    // The third record is the click's log line, written during the tap but after the tap's own
    // record.
    EXPECT_EQ(records[2]["text"], "clicked Cut");
}

struct StrictCase {
    std::string name;
    std::string script;
    bool strict;
    RunStatus status;
    std::string report;
};

void PrintTo(const StrictCase& c, std::ostream* out) { *out << c.name; }

// Break logs an error line each time it is tapped; Throw throws, which the frame loop logs as an
// error of the frame it was in.
class StrictTest : public ScenarioRunnerTest, public testing::WithParamInterface<StrictCase> {
protected:
    // The base constructor has already added "ui". This scene is passed as the default one
    // instead, so the scripts need no start line and their first line starts it in frame 1.
    StrictTest() {
        AddScene("broken", [](Engine::Scene& scene) {
            Engine::GameObject& canvas = MakeCanvas(scene);
            MakeButton(canvas, "Break", {100, 100, 300, 100}, "Break",
                       [] { Engine::Log::Error("the view is broken"); });
            MakeButton(canvas, "Throw", {100, 300, 300, 100}, "Throw",
                       [] { throw Engine::InvalidOperationError("cannot share"); });
        });
    }
};

// The strict check adds its lines after those of the failed expects, and it alone can turn a run
// whose expects all held into a failed one.
TEST_P(StrictTest, FailsOnErrorLinesTheScriptDoesNotName) {
    EXPECT_EQ(Play(GetParam().script, {.defaultScene = "broken", .strict = GetParam().strict}), GetParam().status);
    EXPECT_EQ(Report(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrictTest,
    testing::Values(
        StrictCase{"unexpected_error", "tap Break\ntap Break\n", true, RunStatus::Failed,
                   "strict: an error line no 'expect log error' names was written 2 times: \"the view is broken\"\n"},
        StrictCase{"expected_error", "tap Break\nexpect log error \"the view is broken\"\n", true, RunStatus::Passed,
                   ""},
        StrictCase{"named_anywhere_in_the_script", "expect log error \"the view is broken\"\ntap Break\n", true,
                   RunStatus::Failed, "line 1: expect log error \"the view is broken\": no error line was written\n"},
        StrictCase{"another_error_named", "tap Break\nexpect log error \"other\"\n", true, RunStatus::Failed,
                   "line 2: expect log error \"other\": not written; the error lines were \"the view is broken\"\n"
                   "strict: an error line no 'expect log error' names was written: \"the view is broken\"\n"},
        StrictCase{"not_strict", "tap Break\n", false, RunStatus::Passed, ""},
        // The button clicks as each tap lifts, in frames 3 and 5: one fault, whatever frame caught it.
        StrictCase{"a_fault_in_many_frames_counts_once", "tap Throw\ntap Break\ntap Throw\n", true, RunStatus::Failed,
                   "strict: an error line no 'expect log error' names was written 2 times, first in frame 3: "
                   "\"cannot share\"\n"
                   "strict: an error line no 'expect log error' names was written: \"the view is broken\"\n"},
        StrictCase{"a_fault_in_one_frame", "tap Throw\n", true, RunStatus::Failed,
                   "strict: an error line no 'expect log error' names was written in frame 3: "
                   "\"cannot share\"\n"},
        StrictCase{"a_fault_named_in_one_frame_is_named_in_all",
                   "tap Throw\ntap Throw\nexpect log error \"Frame 3: cannot share\"\n", true, RunStatus::Passed, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScenarioRunnerTest, PassesWhenEveryExpectHolds) {
    EXPECT_EQ(Play("start ui\nexpect text NextButton \"Next\"\nexpect hidden Ghost\n"), RunStatus::Passed);
    EXPECT_EQ(Report(), "");
    const std::vector<nlohmann::json> expects = TraceRecords("expect");
    ASSERT_EQ(expects.size(), 2u);
    EXPECT_EQ(expects[0]["line"], 2);
    EXPECT_EQ(expects[0]["ok"], true);
    // The message key is present only on an expect that failed.
    EXPECT_FALSE(expects[0].contains("message"));
}

// A failed expect is reported and the run goes on to the end.
TEST_F(ScenarioRunnerTest, FailedExpectsAreReportedAndTheRunGoesOn) {
    // Two expects fail with one that holds between them, so the test shows both that the tap after
    // the first failure still took effect and that each failure is reported under its own line.
    const RunStatus status = Play(
        "start ui\n"
        "expect text NextButton \"Go\"\n"
        "tap NextButton\n"
        "expect log info \"clicked NextButton\"\n"
        "expect visible Ghost\n");
    EXPECT_EQ(status, RunStatus::Failed);
    EXPECT_EQ(Report(),
              "line 2: expect text NextButton \"Go\": reads \"Next\"\n"
              "line 5: expect visible Ghost: Canvas/Faded/Ghost is faded out (alpha 0)\n");
    const std::vector<nlohmann::json> expects = TraceRecords("expect");
    ASSERT_EQ(expects.size(), 3u);
    EXPECT_EQ(expects[0]["ok"], false);
    EXPECT_EQ(expects[0]["message"], "reads \"Next\"");
    EXPECT_EQ(expects[1]["ok"], true);
    EXPECT_EQ(expects[2]["line"], 5);
}

struct ExpectCase {
    std::string line;
    // What the runner reports after the line's own text, without the line number.
    std::string found;  // empty: the expect holds
};

void PrintTo(const ExpectCase& c, std::ostream* out) { *out << c.line; }

class ExpectTest : public ScenarioRunnerTest, public testing::WithParamInterface<ExpectCase> {};

TEST_P(ExpectTest, HoldsOrSaysWhatWasFound) {
    Engine::Log::Info("said before the run");  // a session only sees its own log lines
    const RunStatus status = Play("start ui\ntap LinkButton\n" + GetParam().line + "\n");
    if (GetParam().found.empty()) {
        // The report is printed on failure, since the status alone would not say what was found.
        EXPECT_EQ(status, RunStatus::Passed) << Report();
        EXPECT_EQ(Report(), "");
    } else {
        EXPECT_EQ(status, RunStatus::Failed);
        EXPECT_EQ(Report(), "line 3: " + GetParam().line + ": " + GetParam().found + "\n");
    }
}

// Hidden is the looser check: a missing object or an inactive one satisfies it, while visible
// needs an object that is found. Being covered does not count as hidden, so the button under Cover
// is reported as shown with alpha 1. A log line must match in level as well as in text, and when
// the text exists at another level the message says so instead of listing the lines.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpectTest,
    testing::Values(
        ExpectCase{"expect text NextButton \"Next\"", ""}, ExpectCase{"expect text Label \"Next\"", ""},
        ExpectCase{"expect text Row#2 \"Row 3\"", ""},
        ExpectCase{"expect text Row#3 \"Row 3\"", "only 2 active objects named Row"},
        ExpectCase{"expect text Nope \"x\"", "no active object named Nope"},
        ExpectCase{"expect text Cover \"x\"", "Canvas/Cover has no active text on it or beneath it"},
        ExpectCase{"expect visible NextButton", ""},
        ExpectCase{"expect visible Faded", "Canvas/Faded is faded out (alpha 0)"},
        ExpectCase{"expect visible Nope", "no active object named Nope"},
        ExpectCase{"expect visible Unlit", "Canvas/Unlit draws nothing: its graphics are off"},
        ExpectCase{"expect hidden Unlit", ""}, ExpectCase{"expect hidden Ghost", ""},
        ExpectCase{"expect hidden Nope", ""}, ExpectCase{"expect hidden Row#3", ""},
        ExpectCase{"expect hidden Hidden", "Canvas/Hidden is shown (alpha 1)"},
        ExpectCase{"expect log info \"clicked LinkButton\"", ""}, ExpectCase{"expect log info \"width 1080\"", ""},
        ExpectCase{"expect log warning \"clicked LinkButton\"", "the line was written as info, not warning"},
        ExpectCase{"expect log error \"oops\"", "no error line was written"},
        ExpectCase{"expect log info \"said before the run\"",
                   "not written; the info lines were \"width 1080\", \"clicked LinkButton\""},
        ExpectCase{"expect link \"https://example.com/tv\"", ""},
        ExpectCase{"expect link \"https://example.com/other\"", "the links opened were \"https://example.com/tv\""},
        ExpectCase{"expect quit", "the app has not asked to end"},
        ExpectCase{"expect page NestedPageController", "no page framework application is running"}));

TEST_F(ScenarioRunnerTest, ATapGoesToTheControlOnTopAndTheTraceSaysWhichGotIt) {
    // A tap on a covered target does not fail the run; it goes to whatever lies on top, and only
    // the trace tells the difference. The point (10, 10) lies outside every control, since the
    // nearest begins at (100, 100), and it is still a valid touch.
    EXPECT_EQ(Play("start ui\ntap NextButton\ntap Hidden\ntap Row#2\ntap-at 10 10\n"), RunStatus::Passed);
    const Engine::LogRecorder& logs = session_->Logs();
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info, "clicked NextButton"));
    EXPECT_FALSE(logs.Contains(Engine::LogLevel::Info, "clicked Hidden")) << "Cover lies on top of it";
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info, "picked Row 3"));
    const std::vector<nlohmann::json> taps = TraceRecords("tap");
    ASSERT_EQ(taps.size(), 4u);
    // The label was hit; the button it belongs to received the touch.
    EXPECT_EQ(taps[0]["target"], "NextButton");
    EXPECT_EQ(taps[0]["receiver"], "NextButton");
    EXPECT_EQ(taps[1]["target"], "Hidden");
    EXPECT_EQ(taps[1]["receiver"], "Cover");
    EXPECT_EQ(taps[2]["target"], "Row#2");
    // The target keeps the script's wording with its index, while the receiver is the plain name
    // of the object.
    EXPECT_EQ(taps[2]["receiver"], "Row");
    EXPECT_EQ(taps[3]["target"], "tap-at 10 10");
    EXPECT_TRUE(taps[3]["receiver"].is_null());
    // start: frame 1; each tap: down and up
    EXPECT_EQ(taps[0]["frame"], 2);
    // A tap records the frame in which its finger goes down. The first used frames 2 and 3, so the
    // second begins in 4.
    EXPECT_EQ(taps[1]["frame"], 4);
}

TEST_F(ScenarioRunnerTest, TapTextTapsTheControlShowingTheText) {
    // The first line picks the row by its label, with no need for an index. "Boo" is the text of
    // Ghost, which belongs to no button and is faded out, so there is no control to tap.
    EXPECT_EQ(Play("start ui\ntap-text \"Row 3\"\ntap-text \"Boo\"\n"), RunStatus::Failed);
    EXPECT_TRUE(session_->Logs().Contains(Engine::LogLevel::Info, "picked Row 3"));
    EXPECT_EQ(Report(), "line 3: tap-text \"Boo\": no active control shows the text \"Boo\"\n");
    EXPECT_EQ(TraceRecords("tap").at(0)["target"], "tap-text \"Row 3\"");
}

TEST_F(ScenarioRunnerTest, ATargetShowingInsideAMaskIsTapped) {
    // Peek's centre is (300, 1050), inside the window's mask from y 1000 to 1200. It is the
    // counterpart to Clipped, which fails under the same mask.
    EXPECT_EQ(Play("start ui\ntap Peek\nexpect log info \"clicked Peek\"\n"), RunStatus::Passed);
}

struct TapFailure {
    std::string line;
    std::string found;
};

void PrintTo(const TapFailure& c, std::ostream* out) { *out << c.line; }

class TapFailureTest : public ScenarioRunnerTest, public testing::WithParamInterface<TapFailure> {};

// The finger cannot go anywhere, so the line fails and no time passes for it.
TEST_P(TapFailureTest, FailsTheLineWithoutTouching) {
    EXPECT_EQ(Play("start ui\n" + GetParam().line + "\n"), RunStatus::Failed);
    EXPECT_EQ(Report(), "line 2: " + GetParam().line + ": " + GetParam().found + "\n");
    EXPECT_TRUE(TraceRecords("tap").empty());
    // The single frame is the one that started the scene.
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
}

// The valid range starts at 0 and excludes the width and height themselves, so on a screen 1080
// wide an x of 1080 is already outside, as is -0.5. Named targets are judged by their centre
// alone, and touch lines obey the same bounds as taps.
INSTANTIATE_TEST_SUITE_P(Table, TapFailureTest,
                         testing::Values(TapFailure{"tap Nope", "no active object named Nope"},
                                         TapFailure{"tap Row#3", "only 2 active objects named Row"},
                                         TapFailure{"tap Plain",
                                                    "Plain is not a UI object, so it has no rectangle to touch"},
                                         TapFailure{"tap-at 1080 0", "(1080, 0) is outside the 1080x2340 screen"},
                                         TapFailure{"tap-at -0.5 100", "(-0.5, 100) is outside the 1080x2340 screen"},
                                         TapFailure{"tap-at 10 2340", "(10, 2340) is outside the 1080x2340 screen"},
                                         TapFailure{"tap Clipped",
                                                    "Clipped is clipped away: its centre (300, 900) lies outside the "
                                                    "mask of Canvas/Window"},
                                         TapFailure{"tap-text \"Far\"",
                                                    "tap-text \"Far\" is clipped away: its centre (300, 900) lies "
                                                    "outside the mask of Canvas/Window"},
                                         TapFailure{"tap Offscreen",
                                                    "Offscreen is outside the 1080x2340 screen: its centre is at "
                                                    "(1250, 150)"},
                                         TapFailure{"touch 0 1080 0", "(1080, 0) is outside the 1080x2340 screen"},
                                         TapFailure{"lift 3", "finger 3 is not on the screen"}));

// A person's press and release, as the play window records them: the button is pressed and
// dragged off it while the finger is down, so only the first press, released on it, clicks.
TEST_F(ScenarioRunnerTest, TouchAndLiftHoldAFingerDownForTheFramesBetweenThem) {
    // The first touch moves from (250, 150) to (260, 150), still on NextButton. The frame after
    // the first lift is needed twice over: it delivers the release that clicks, and it frees
    // finger 0 for the next touch. The second touch starts on Row 1, which spans y 450 to 550, and
    // moves away to y 1000.
    EXPECT_EQ(Play("start ui\n"
                   "touch 0 250 150\nframes 3\ntouch 0 260 150\nframes 2\nlift 0\nframes 1\n"
                   "touch 0 150 470\nframes 1\ntouch 0 150 1000\nframes 1\nlift 0\n"),
              RunStatus::Passed)
        << Report();
    const Engine::LogRecorder& logs = session_->Logs();
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Info, "clicked NextButton"));
    EXPECT_FALSE(logs.Contains(Engine::LogLevel::Info, "picked Row 1"));
    // Touch and lift lines play no frames themselves, so the sum is the start plus the frames
    // lines: 1 + 3 + 2 + 1 + 1 + 1 = 9.
    EXPECT_EQ(session_->FramesRun(), 9);
    EXPECT_FALSE(session_->Phone().Touches().IsDown(0));
}

// Touched and lifted between the same two frames, the finger reports its start in the next frame
// and its end in the one after.
TEST_F(ScenarioRunnerTest, ALiftedFingerTouchesAgainOnlyOnceAFrameHasReportedItsEnd) {
    EXPECT_EQ(Play("start ui\ntouch 0 10 10\nlift 0\ntouch 0 10 10\nframes 1\ntouch 0 10 10\nframes 1\n"
                   "touch 0 10 10\n"),
              RunStatus::Failed);
    const std::string lifted =
        ": finger 0 was lifted and no frame has reported its end yet; it can touch again after that\n";
    EXPECT_EQ(Report(), "line 4: touch 0 10 10" + lifted + "line 6: touch 0 10 10" + lifted);
}

class GestureWhileHeldTest : public ScenarioRunnerTest, public testing::WithParamInterface<std::string> {};

// A gesture would take over the finger a touch line holds, and its lift would then find none.
TEST_P(GestureWhileHeldTest, FailsNamingTheFingerAndLeavesItHeld) {
    const std::string& gesture = GetParam();
    EXPECT_EQ(Play("start ui\ntouch 1 10 10\nframes 1\n" + gesture + "\nlift 1\nframes 1\n"), RunStatus::Failed);
    EXPECT_EQ(Report(), "line 4: " + gesture +
                            ": finger 1 is on the screen; a gesture puts its own fingers down, so 'lift 1' first\n");
    // One frame for the start and one for each of the two frames lines.
    EXPECT_EQ(session_->FramesRun(), 3) << "the gesture ran no frame";
    EXPECT_TRUE(TraceRecords("tap").empty());
}

// Every target here lies on the screen and can be reached, so the held finger is the only reason
// for these lines to fail.
INSTANTIATE_TEST_SUITE_P(Gestures, GestureWhileHeldTest,
                         testing::Values("tap NextButton", "tap-at 500 500", "tap-text \"Next\"", "hold 500 500 0.5",
                                         "drag 1 1 100 100 0.5", "twist 90 0.2"));

TEST_F(ScenarioRunnerTest, AGestureBeginsOnceAFrameHasReportedTheLastLift) {
    EXPECT_EQ(Play("start ui\ntouch 0 10 10\nframes 1\nlift 0\ntap NextButton\nframes 1\ntap NextButton\n"),
              RunStatus::Failed);
    EXPECT_EQ(Report(),
              "line 5: tap NextButton: finger 0 was lifted and no frame has reported its end yet; a gesture "
              "can begin after that\n");
    EXPECT_EQ(session_->Logs().Count(Engine::LogLevel::Info, "clicked NextButton"), 1);
}

TEST_F(ScenarioRunnerTest, AfterTheAppQuitsWaitsDoNothingExpectsCheckAndInputFails) {
    const RunStatus status = Play(
        "start ui\n"
        "back\n"
        "wait 1\n"
        "expect quit\n"
        "tap NextButton\n"
        "back\n");
    EXPECT_EQ(status, RunStatus::Failed);
    EXPECT_EQ(Report(),
              "line 5: tap NextButton: the app has ended; nothing takes input any more\n"
              "line 6: back: the app has ended; nothing takes input any more\n");
    // The start is frame 1 and the back key ends the app in frame 2. The wait would have added 60
    // more.
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
    ASSERT_EQ(TraceRecords("quit").size(), 1u);
    EXPECT_EQ(TraceRecords("expect").at(0)["ok"], true);
}

// The frame loop logs what a frame's code throws and goes on, as a phone would.
TEST_F(ScenarioRunnerTest, AnExceptionInAFrameIsLoggedAndTheRunGoesOn) {
    // The run passes although an error was logged, because these options leave the strict check
    // off.
    EXPECT_EQ(Play("start ui\ntap CrashButton\ntap NextButton\nexpect log info \"clicked NextButton\"\n"),
              RunStatus::Passed)
        << Report();
    const auto& records = session_->Logs().Records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const Engine::LogRecord& r) {
        // Searches within the text instead of comparing it whole, since the frame loop puts its
        // own prefix before the message.
        return r.level == Engine::LogLevel::Error && r.text.find("the button broke") != std::string::npos;
    }));
}

// What escapes the engine (a creation hook while the scene loads) stops the run.
TEST_F(ScenarioRunnerTest, AnExceptionThatEscapesTheAppFailsTheRunAndStopsIt) {
    AddScene("broken", [](Engine::Scene& scene) { scene.CreateObject("App").AddComponent<Breaker>(); });
    // The status is Failed and not Invalid, because the scene was found and it was the app's own
    // code that broke. The second line must not play, so the trace holds no expect.
    EXPECT_EQ(Play("start broken\nexpect quit\n"), RunStatus::Failed);
    EXPECT_EQ(Report(), "line 1: start broken: the app failed: no window\n");
    EXPECT_TRUE(TraceRecords("expect").empty());
}

TEST_F(ScenarioRunnerTest, LinesBeforeStartSetUpThePhone) {
    // The probe reads the width in the first frame, so 2340, the long side of the 1080x2340
    // screen, proves that the rotation was in place before the scene started.
    EXPECT_EQ(Play("rotate landscape-left\nstart ui\nexpect log info \"width 2340\"\n"), RunStatus::Passed) << Report();
}

// The first line that needs the scene starts the default one.
TEST_F(ScenarioRunnerTest, WithoutStartTheFirstLineThatNeedsTheSceneStartsTheDefault) {
    RunnerOptions options;
    options.defaultScene = "ui";
    EXPECT_EQ(Play("rotate landscape-right\nexpect log info \"width 2340\"\nwait 1\nframes 3\n", options),
              RunStatus::Passed)
        << Report();
    EXPECT_EQ(Engine::Time::FrameCount(), 1 + 60 + 3);
}

TEST_F(ScenarioRunnerTest, ASnapshotWritesTheScreenAsDrawnUnderTheOutputFolder) {
    TempFolder out;
    RunnerOptions options;
    options.outDir = out.Path();
    // The snapshot's path is relative to the output folder. The test does not create the "steps"
    // folder, so the run has to. A failure ends the test here, as the file is read back next.
    ASSERT_EQ(Play("rotate landscape-left\nstart ui\nsnapshot steps/first.png\n", options), RunStatus::Passed)
        << Report();
    const fs::path file = out.Path() / "steps" / "first.png";
    const Engine::Picture picture = Engine::PngCodec::ReadFile(file);
    EXPECT_EQ(picture.Width(), 2340);
    EXPECT_EQ(picture.Height(), 1080);
    const std::vector<nlohmann::json> files = TraceRecords("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["path"], file.string());
}

TEST_F(ScenarioRunnerTest, ASnapshotThatCannotBeWrittenIsAnInvalidRun) {
    TempFolder out;
    // The temporary stream closes at the end of this statement, so the file exists before the run
    // begins. Using it as the output folder makes every path beneath it impossible to create.
    std::ofstream(out.Path() / "taken") << "a file, not a folder";
    RunnerOptions options;
    options.outDir = out.Path() / "taken";
    EXPECT_EQ(Play("start ui\nsnapshot a.png\nexpect quit\n", options), RunStatus::Invalid);
    // Only the beginning is compared, because the rest of the message depends on the system.
    EXPECT_TRUE(Report().starts_with("line 2: snapshot: ")) << Report();
    EXPECT_TRUE(TraceRecords("file").empty());
}

// Snapshots are encoded while later lines play; one whose file cannot be filled (a full disk)
// still makes the run Invalid, named by its line, once the lines have played.
TEST_F(ScenarioRunnerTest, ASnapshotThatCannotBeFilledIsAnInvalidRunNamingItsLine) {
    TempFolder out;
    // On Linux, /dev/full can be opened like a normal file but refuses every write for lack of
    // space. The link places it where the snapshot will be written, so the failure comes while
    // filling the file and not while opening it.
    fs::create_symlink("/dev/full", out.Path() / "full.png");
    RunnerOptions options;
    options.outDir = out.Path();
    EXPECT_EQ(Play("start ui\nsnapshot good.png\nsnapshot full.png\nframes 2\n", options), RunStatus::Invalid);
    EXPECT_THAT(Report(), ::testing::StartsWith("line 3: snapshot: cannot write PNG file '" +
                                                (out.Path() / "full.png").string() + "': No space left on device"));
    // The failure of one snapshot must not cost another: the earlier picture is complete and can
    // be decoded.
    EXPECT_EQ(Engine::PngCodec::ReadFile(out.Path() / "good.png").Width(), 1080);
}

TEST_F(ScenarioRunnerTest, StepsAreAnnouncedAsTheyPlay) {
    Session& session = MakeSession();
    // Builds the runner by hand instead of calling Play, because the handler has to be attached
    // before Run starts.
    ScenarioRunner runner(session, {}, report_);
    std::vector<int> lines;
    runner.OnStep.Add([&](const ScenarioCommand& command) { lines.push_back(command.line); });
    EXPECT_EQ(runner.Run(ScenarioParser::Parse("start ui\n\n# comment\nexpect text NextButton \"x\"\nframes 1\n")),
              RunStatus::Failed);
    EXPECT_EQ(lines, (std::vector<int>{1, 4, 5}));
}

}  // namespace
}  // namespace Sim::Testing
