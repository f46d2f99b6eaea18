/*
 * Plays scenes through WindowPlay on a scripted desktop and checks what was shown, recorded and
 * traced. A test first queues its input with desktop_.At(), then calls PlayLive(), and looks at
 * the results once that has returned. Replay() runs the text gathered in recording_ through a
 * ScenarioRunner on a second phone, so it needs a PlayLive() before it that recorded there. Where
 * both are run, the tests expect the replay to pass, and some also compare its frame count or
 * pictures with the live run's.
 */
#include "tests/window/FillingDisk.h"
#include "tests/window/ScriptedDesktop.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/PngCodec.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "shell/RegisterAppTypes.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"
#include "tests/content/TempFolder.h"
#include "window/SessionRecorder.h"
#include "window/WindowPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace Window::Testing {
namespace {

namespace fs = std::filesystem;
using Kind = WindowEvent::Kind;
using testing::HasSubstr;

// The sides differ, so the width of a picture tells whether the phone was turned: 360 upright, 780
// on its side.
constexpr glm::ivec2 Screen{360, 780};
// The examples scene's splash hands over to its first page at 3 s and is gone at 3.5 s.
constexpr double AfterSplash = 4.0;

WindowEvent Pointer(Kind kind, glm::vec2 point, bool ctrl = false) {
    return {.kind = kind, .point = point, .ctrl = ctrl};
}
WindowEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
WindowEvent Close() { return {.kind = Kind::Close}; }

// Where a finger taps the named object in the running scene.
glm::vec2 PointOf(const std::string& name) {
    // Looks in the scene loaded at the time of the call, so this has to run during the play and
    // not while a test is still queuing its input.
    const Sim::SceneQuery query(*Engine::Scene::Loaded());
    Engine::GameObject* object = query.Find(Sim::Target{name});
    // Ends the test with the query's own message about the name, before the null object could be
    // used.
    if (!object) throw std::runtime_error(query.Missing(Sim::Target{name}));
    return *query.TapPoint(*object);
}

// A click on the named object: the button goes down and up between two frames.
ScriptedDesktop::Input Click(std::string name) {
    // The name is captured by value because the click runs long after this returns. Its point is
    // looked up only then, on the page that is open at that moment.
    return [name] {
        const glm::vec2 point = PointOf(name);
        return std::vector<WindowEvent>{Pointer(Kind::PointerDown, point), Pointer(Kind::PointerUp, point)};
    };
}

// The examples scene played in a window of the scripted desktop, and played again from its
// recording by the runner, each on a phone of its own.
class WindowPlayTest : public testing::Test {
protected:
    // These settings are global to the process, so they are made before a test builds its phone
    // and session.
    WindowPlayTest() {
        RegisterAppTypes();
        Engine::ContentFolder::Set(fs::path(VANTORA_SOURCE_DIR) / "content");
        Engine::Log::SetConsoleEnabled(false);
    }
    // Puts console logging back for whatever test runs next in the same process.
    ~WindowPlayTest() override { Engine::Log::SetConsoleEnabled(true); }

    // Plays the scene until the desktop closes the window or the app ends, recording it in
    // `recording` (by default recording_); the exit code.
    int PlayLive(const std::string& scene = "examples", std::ostream* recording = nullptr) {
        Sim::SimulatedPhone phone(Phone(liveData_, liveOut_));
        // The session is destroyed when PlayLive() returns, while trace_ belongs to the fixture
        // and outlives it, so what is traced as the session ends can still be read afterwards.
        Sim::Session session(phone, Sim::Session::ContentScenes(), &trace_);
        Sim::ScenarioRunner runner(session, {.defaultScene = "examples", .outDir = liveOut_.Path()}, report_);
        SessionRecorder recorder(recording ? *recording : recording_, {"a test"});
        WindowPlay play(session, runner, desktop_, &recorder, "end.png");
        // The start is played as a command like the others, which makes it the first line of the
        // recording after the header.
        const int code = play.Run({Sim::Commands::Start{scene}});
        // Copied while the session still exists; the tests compare it with the replay's count and
        // with the trace.
        framesLive_ = session.FramesRun();
        return code;
    }

    // The recording names its scene in its own start line, so the runner gets no default scene.
    // Reports go to the same report_ as the live run's.
    Sim::RunStatus Replay() {
        Sim::SimulatedPhone phone(Phone(replayData_, replayOut_));
        Sim::Session session(phone, Sim::Session::ContentScenes());
        Sim::ScenarioRunner runner(session, {.outDir = replayOut_.Path()}, report_);
        const Sim::RunStatus status = runner.Run(Sim::ScenarioParser::Parse(recording_.str()));
        framesReplayed_ = session.FramesRun();
        return status;
    }

    // Both phones have the same size, so a touch recorded in pixels lands on the same spot in the
    // replay. Separate data folders keep what the live run stored out of the replay.
    static Sim::PhoneSettings Phone(const TempFolder& data, const TempFolder& out) {
        return {.width = Screen.x, .height = Screen.y, .dataDir = data.Path(), .outDir = out.Path()};
    }

    // The pictures shown after `from` up to `to`, in seconds.
    std::size_t ShownBetween(double from, double to) const {
        // The start is left out and the end counted, so a picture on the border of two adjoining
        // spans is not counted twice. A picture at time 0 needs a `from` below 0.
        const std::vector<double>& times = desktop_.ShownAt();
        return static_cast<std::size_t>(
            std::count_if(times.begin(), times.end(), [&](double t) { return t > from && t <= to; }));
    }

    // The live session's trace records of one kind, in the order written.
    std::vector<nlohmann::json> TraceRecords(std::string_view kind) const {
        std::vector<nlohmann::json> records;
        std::istringstream lines(traceText_.str());
        for (std::string line; std::getline(lines, line);) {
            // The trace holds one JSON object to a line, so each line is parsed by itself.
            nlohmann::json record = nlohmann::json::parse(line);
            if (record["kind"] == kind) records.push_back(std::move(record));
        }
        return records;
    }

    ScriptedDesktop desktop_;
    // Declared before trace_, which writes into it.
    std::ostringstream traceText_;
    Sim::TraceWriter trace_{traceText_};
    std::ostringstream recording_;
    std::ostringstream report_;
    TempFolder liveData_, replayData_, liveOut_, replayOut_;
    std::int64_t framesLive_ = 0, framesReplayed_ = 0;
};

TEST_F(WindowPlayTest, TheRecordingReplaysToTheSamePagesAndPictures) {
    desktop_.At(AfterSplash, Click("NextButton"));
    // A drag over four frames, then a twist with Ctrl held.
    desktop_.At(4.5, Pointer(Kind::PointerDown, {100, 300}));
    desktop_.At(4.52, Pointer(Kind::PointerMove, {120, 320}));
    desktop_.At(4.54, Pointer(Kind::PointerMove, {140, 340}));
    desktop_.At(4.56, Pointer(Kind::PointerUp, {160, 360}));
    // The screen's centre is (180, 390), so the press is 120 to its right and the move to (180,
    // 600) is straight above it: a quarter turn.
    desktop_.At(5.0, Pointer(Kind::PointerDown, {300, 390}, true));
    desktop_.At(5.1, Pointer(Kind::PointerMove, {180, 600}));
    desktop_.At(5.2, Pointer(Kind::PointerUp, {180, 600}));
    desktop_.At(5.5, Click("NestButton"));
    desktop_.At(6.5, KeyDown(Key::F12));
    desktop_.At(7.0, KeyDown(Key::R));
    desktop_.At(7.5, KeyDown(Key::Escape));
    desktop_.At(8.5, Close());

    ASSERT_EQ(PlayLive(), 0) << report_.str();
    const std::string script = recording_.str();
    EXPECT_THAT(script, HasSubstr("# a test\nstart examples\nframes "));
    for (const char* line :
         {"\ntouch 0 100 300\n", "\nlift 0\n", "\ntouch 1 ", "\nlift 1\n", "\nsnapshot play-1.png\n",
          "\nrotate landscape-left\n", "\nback\n", "\nsnapshot end.png\n", "\nexpect page NestedPageController\n"}) {
        // The line breaks around the text make it match whole lines. "touch 1" is left open at its
        // end, so the second finger's place is not checked here. The snapshot of end.png and the
        // expected page come from the play itself, not from an input above.
        EXPECT_THAT(script, HasSubstr(line));
    }

    ASSERT_EQ(Replay(), Sim::RunStatus::Passed) << report_.str() << script;
    // Equal counts show that the recorded frames lines, with the frames that commands run
    // themselves, add up to the live run's length.
    EXPECT_EQ(framesReplayed_, framesLive_);
    for (const char* picture : {"play-1.png", "end.png"}) {
        EXPECT_EQ(Engine::PngCodec::ReadFile(replayOut_.Path() / picture),
                  Engine::PngCodec::ReadFile(liveOut_.Path() / picture))
            << picture;
    }
    EXPECT_EQ(Engine::PngCodec::ReadFile(liveOut_.Path() / "end.png").Width(), Screen.y);  // turned
}

// Each press waits for the frames that report the last one's end, so none is lost.
TEST_F(WindowPlayTest, ClicksInQuickSuccessionAllReachTheApp) {
    // The three clicks and the F12 come within 0.03 s, less than two frames of 1/60 s, while each
    // press has to wait two frames after the last lift. They must therefore queue up rather than
    // play as they arrive.
    for (double at : {AfterSplash, AfterSplash + 0.001, AfterSplash + 0.02}) desktop_.At(at, Click("NextButton"));
    desktop_.At(AfterSplash + 0.03, KeyDown(Key::F12));
    desktop_.At(AfterSplash + 1, Close());
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    EXPECT_EQ(report_.str(), "");
    const std::string script = recording_.str();
    std::size_t lifts = 0;
    // Searching on from at + 1 keeps the closing line break in reach, so a lift line directly
    // after another would be counted too.
    for (std::size_t at = script.find("\nlift 0\n"); at != std::string::npos; at = script.find("\nlift 0\n", at + 1)) {
        ++lifts;
    }
    EXPECT_EQ(lifts, 3u) << script;
    EXPECT_THAT(script, HasSubstr("lift 0\nframes 2\ntouch 0 ")) << "a press waits for the frames of the last";
    EXPECT_GT(script.find("snapshot play-1.png"), script.rfind("lift 0")) << "so do the keys after it";
    EXPECT_EQ(Replay(), Sim::RunStatus::Passed) << report_.str() << script;
}

TEST_F(WindowPlayTest, InputBeforeTheCloseStillPlaysAndNothingAfterIt) {
    // All three events arrive in one batch, so their order within it decides: F12 stands before
    // the close and is played, R stands after it and is dropped.
    desktop_.At(AfterSplash, [] { return std::vector{KeyDown(Key::F12), Close(), KeyDown(Key::R)}; });
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    EXPECT_THAT(recording_.str(), HasSubstr("\nsnapshot play-1.png\n"));
    EXPECT_THAT(recording_.str(), testing::Not(HasSubstr("rotate")));
    // The snapshot was really taken, not just written into the recording.
    EXPECT_TRUE(fs::exists(liveOut_.Path() / "play-1.png"));
}

// Played on, the session would be lost: the play stops at the first line the disk refuses, and
// what was written before stays.
TEST_F(WindowPlayTest, ARecordingThatCannotBeWrittenStopsThePlayThere) {
    desktop_.At(AfterSplash, Click("NextButton"));
    desktop_.At(AfterSplash + 1, KeyDown(Key::F12));
    desktop_.At(AfterSplash + 2, Close());
    const std::string head = "# a test\nstart examples\n";
    // The three spare bytes go to the frames line, which is written only when the click brings the
    // next command. The failure therefore shows at the click, not during the splash.
    FillingDisk disk(head.size() + 3);
    std::ostream recording(&disk);
    EXPECT_EQ(PlayLive("examples", &recording), 2);
    EXPECT_EQ(disk.Text(), head + "fra");
    EXPECT_LT(desktop_.Seconds(), AfterSplash + 0.5) << "played on after the click";
    // F12 was due a second after the click, so its picture would exist had the play gone on.
    EXPECT_FALSE(fs::exists(liveOut_.Path() / "play-1.png"));
}

TEST_F(WindowPlayTest, ARecordingThatCannotTakeItsFirstLinePlaysNothing) {
    desktop_.At(AfterSplash, Close());
    // With no room at all, the first byte of the header is already refused.
    FillingDisk full(0);
    std::ostream nowhere(&full);
    EXPECT_EQ(PlayLive("examples", &nowhere), 2);
    EXPECT_EQ(framesLive_, 0) << "not even the start played";
}

TEST_F(WindowPlayTest, AStillPageShowsNoNewPictureUntilSomethingChanges) {
    desktop_.At(5.0, WindowEvent{.kind = Kind::Exposed});
    desktop_.At(6.0, Click("NextButton"));
    desktop_.At(8.0, Close());
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    EXPECT_GT(ShownBetween(-1, AfterSplash), 0u);
    // The spans end at 4.99 and begin again there, just short of the event at 5.0, so its picture
    // falls clearly into the next span.
    EXPECT_EQ(ShownBetween(AfterSplash, 4.99), 0u) << "pictures shown on the still page";
    EXPECT_EQ(ShownBetween(4.99, 5.1), 1u) << "the window the desktop covered shows its picture again, once";
    EXPECT_EQ(ShownBetween(5.1, 5.99), 0u);
    EXPECT_GT(ShownBetween(5.99, 8), 0u) << "the tap changes what it shows";
}

// content/scenes/ar-room.json runs an AR session from its first frame.
TEST_F(WindowPlayTest, InTheARViewHeldKeysWalkTheCameraAndAStillCameraShowsNothingNew) {
    desktop_.At(1.0, KeyDown(Key::W));
    desktop_.At(1.5, WindowEvent{.kind = Kind::KeyUp, .key = Key::W});
    desktop_.At(2.0, KeyDown(Key::Right));
    desktop_.At(2.25, WindowEvent{.kind = Kind::KeyUp, .key = Key::Right});
    desktop_.At(3.0, Close());
    ASSERT_EQ(PlayLive("ar-room"), 0) << report_.str();
    EXPECT_EQ(ShownBetween(0.1, 0.99), 0u) << "the camera stood still";
    // W is held from 1.0 to 1.5 s, which is half a second at 60 frames a second: 30 frames, each
    // with a changed picture.
    EXPECT_EQ(ShownBetween(0.99, 1.51), 30u) << "a picture a frame while it walked";
    EXPECT_EQ(ShownBetween(1.51, 1.99), 0u);
    EXPECT_EQ(ShownBetween(2.25, 3), 0u);
    const std::string script = recording_.str();
    // Each step starts from the position as written, rounded to three places: 0.017 + 0.0167 is
    // written 0.034, where two unrounded steps would give 0.033. The camera thus stands live where
    // the replay will put it.
    EXPECT_THAT(script, HasSubstr("\ncamera 0 1.4 0.017 0 0 0\nframes 1\ncamera 0 1.4 0.034 0 0 0\n"));
    // The 30 steps of the walk come to 30 x 0.017 = 0.51, and the turn then adds one degree a
    // frame without moving the camera.
    EXPECT_THAT(script, HasSubstr("\ncamera 0 1.4 0.51 1 0 0\nframes 1\ncamera 0 1.4 0.51 2 0 0\n"));
    ASSERT_EQ(Replay(), Sim::RunStatus::Passed) << report_.str() << script;
    EXPECT_EQ(Engine::PngCodec::ReadFile(replayOut_.Path() / "end.png"),
              Engine::PngCodec::ReadFile(liveOut_.Path() / "end.png"));
}

TEST_F(WindowPlayTest, TheAppEndingEndsThePlay) {
    // Back on the first page ends the examples app.
    desktop_.At(AfterSplash, KeyDown(Key::Backspace));
    // A fallback that should not be reached: it ends the play if the app does not, and the check
    // on the clock below then fails.
    desktop_.At(60.0, Close());
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    EXPECT_LT(desktop_.Seconds(), AfterSplash + 1);
    EXPECT_EQ(Replay(), Sim::RunStatus::Passed) << report_.str() << recording_.str();
}

// The pages still open when the window closes are released as the session ends, in its last frame.
TEST_F(WindowPlayTest, PagesReleasedAtTheCloseCarryTheLastFrame) {
    desktop_.At(AfterSplash, Click("NextButton"));
    desktop_.At(AfterSplash + 1, Close());
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    std::int64_t frame = 0;
    std::vector<std::string> releasedLast;
    for (const nlohmann::json& record : TraceRecords("page")) {
        // Records must not go back in time. After the loop `frame` holds the frame of the last
        // page record, which has to be the session's last.
        EXPECT_GE(record["frame"].get<std::int64_t>(), frame) << record.dump();
        frame = record["frame"].get<std::int64_t>();
        // Pages released earlier in the play are left out, so this counts just those still open at
        // the close.
        if (record["event"] == "released" && frame == framesLive_) releasedLast.push_back(record["page"]);
    }
    EXPECT_EQ(frame, framesLive_);
    EXPECT_EQ(releasedLast.size(), 2u) << "the nested page and the one it was reached from";
}

TEST_F(WindowPlayTest, TurningThePhoneReshapesTheWindow) {
    // Four quarter turns, half a second apart, bring the phone back upright.
    for (int turn = 0; turn < 4; ++turn) desktop_.At(AfterSplash + turn * 0.5, KeyDown(Key::R));
    desktop_.At(AfterSplash + 2.5, Close());
    ASSERT_EQ(PlayLive(), 0) << report_.str();
    const glm::ivec2 turned{Screen.y, Screen.x};
    // The desktop notes a shape only when it differs from the one before, so the first fit and
    // four turns make five entries.
    EXPECT_EQ(desktop_.Shapes(), (std::vector<glm::ivec2>{Screen, turned, Screen, turned, Screen}));
    EXPECT_EQ(desktop_.LastPicture().Width(), Screen.x);
}

}  // namespace
}  // namespace Window::Testing
