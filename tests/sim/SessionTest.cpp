/*
 * Drives simulated app sessions frame by frame and checks what they leave behind: trace records,
 * files, stored settings and the phone's state. A test makes a session, loads one scene by name,
 * then runs frames; the small components below act in known frames, so a trace record can be
 * checked for its exact frame and time. The fixture keeps the current session in session_ and the
 * phone in phone_, so a test can end the session and still inspect the trace and the phone.
 */
#include "SimFixture.h"

#include "engine/content/Settings.h"
#include "engine/content/SettingsStore.h"
#include "engine/core/Errors.h"
#include "engine/core/ProcessState.h"
#include "engine/render/ScreenCapture.h"

#include <filesystem>

namespace Sim::Testing {
namespace {

// Says when its hooks run, so the trace's stamps can be checked against them.
class Announcer : public Engine::Component {
protected:
    // Awake runs while the scene loads, before the first frame, so this line is traced at frame 0
    // and time 0.
    void Awake() override { Engine::Log::Info("awake"); }
    void Update() override {
        if (Engine::Time::FrameCount() == 3) Engine::Log::Warning("third frame");
    }
};

// Asks for a screenshot in its second frame, as the app's capture does.
class Photographer : public Engine::Component {
protected:
    void Update() override {
        // Asks once only, so the run yields a single file record, and gives a bare file name,
        // which ends up under the data folder.
        if (Engine::Time::FrameCount() == 2) Engine::ScreenCapture::CaptureScreenshot("VantoraTV.png");
    }
};

// Says when it goes, as a page stopping the location service does when the scene goes.
class Leaver : public Engine::Component {
protected:
    void OnDestroy() override { Engine::Log::Info("gone"); }
};

class SessionTest : public SimFixture {
protected:
    SessionTest() {
        AddScene("leaver", [](Engine::Scene& scene) { scene.CreateObject("App").AddComponent<Leaver>(); });
        AddScene("probe", [](Engine::Scene& scene) {
            Engine::GameObject& app = scene.CreateObject("App");
            app.AddComponent<Announcer>();
            // Logs nothing until Escape arrives, so runs without a key press trace only the
            // Announcer's lines; on Escape it logs the frame and quits.
            app.AddComponent<KeyProbe>();
        });
    }
};

TEST_F(SessionTest, TheBackKeyReachesTheAppAsEscapeInTheNextFrame) {
    Session& session = MakeSession();
    session.Load("probe");
    session.RunFrame();
    session.PressBack();
    // The press came after frame 1 had run, so it waits, and the app sees it in frame 2.
    EXPECT_FALSE(session.Logs().Contains(Engine::LogLevel::Info, "key escape at frame 1"));
    session.RunFrame();
    EXPECT_TRUE(session.Logs().Contains(Engine::LogLevel::Info, "key escape at frame 2"));
}

// The probe quits on Escape: the frame finishes, and no frame runs after it.
TEST_F(SessionTest, AQuitEndsTheRunAfterItsFrameAndIsTraced) {
    Session& session = MakeSession();
    session.Load("probe");
    session.RunFrame();
    session.PressBack();
    EXPECT_TRUE(session.RunFrame());
    EXPECT_TRUE(session.Ended());
    EXPECT_FALSE(session.RunFrame());
    // RunFor must return on an ended session without moving the clock, so the count stays at 2.
    session.RunFor(1);
    EXPECT_EQ(Engine::Time::FrameCount(), 2);
    const std::vector<nlohmann::json> quits = TraceRecords("quit");
    ASSERT_EQ(quits.size(), 1u);
    EXPECT_EQ(quits[0]["frame"], 2);
}

TEST_F(SessionTest, TraceRecordsCarryTheFrameAndGameTimeTheyWereWrittenIn) {
    Engine::Log::Info("before the session");  // not the session's: no trace record
    Session& session = MakeSession();
    session.Load("probe");
    session.RunFrames(4);
    const std::vector<nlohmann::json> logs = TraceRecords("log");
    // Four frames give two records, awake and third frame; the line logged before the session
    // existed is absent.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0],
              (nlohmann::json{{"frame", 0}, {"time", 0.0}, {"kind", "log"}, {"level", "info"}, {"text", "awake"}}));
    EXPECT_EQ(logs[1]["frame"], 3);
    // A frame is one sixtieth of a second of game time, so frame 3 is stamped 0.05.
    EXPECT_DOUBLE_EQ(logs[1]["time"].get<double>(), 3.0 / 60.0);
    EXPECT_EQ(logs[1]["level"], "warning");
}

TEST_F(SessionTest, WhatTheSceneRecordsOnItsWayOutCarriesTheLastFrame) {
    MakeSession().Load("leaver");
    session_->RunFrames(7);
    // Destroying the session takes the scene down, and the component's OnDestroy logs while the
    // trace can still stamp it with frame 7.
    session_.reset();
    const std::vector<nlohmann::json> logs = TraceRecords("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["text"], "gone");
    EXPECT_EQ(logs[0]["frame"], 7);
    EXPECT_DOUBLE_EQ(logs[0]["time"].get<double>(), 7.0 / 60.0);
}

// A second session in the same process starts its clock again.
TEST_F(SessionTest, EachSessionStartsAtFrameZero) {
    MakeSession().Load("probe");
    session_->RunFrames(10);
    // Drops the first session's two log records, so the single one counted below is the second
    // session's awake.
    traceText_.str("");
    MakeSession().Load("probe");
    ASSERT_EQ(TraceRecords("log").size(), 1u);
    EXPECT_EQ(TraceRecords("log")[0]["frame"], 0);
}

TEST_F(SessionTest, LinksAreCollectedAndTracedNeverOpened) {
    Session& session = MakeSession();
    Engine::Application::OpenURL("https://maps.example.com/maps/dir//1,2/@1,2/");
    EXPECT_EQ(session.Phone().App().OpenedLinks(),
              std::vector<std::string>{"https://maps.example.com/maps/dir//1,2/@1,2/"});
    const std::vector<nlohmann::json> links = TraceRecords("link");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]["url"], "https://maps.example.com/maps/dir//1,2/@1,2/");
}

TEST_F(SessionTest, ScreenCapturesLandInTheDataFolderAndTheTrace) {
    AddScene("camera", [](Engine::Scene& scene) { scene.CreateObject("App").AddComponent<Photographer>(); });
    Session& session = MakeSession();
    session.Load("camera");
    session.RunFrames(3);
    const std::filesystem::path file = data_.Path() / "VantoraTV.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    const std::vector<nlohmann::json> files = TraceRecords("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0]["path"], file.string());
    EXPECT_EQ(files[0]["frame"], 2);
}

TEST_F(SessionTest, StoredSettingsLiveInTheDataFolderAndEveryWriteIsTraced) {
    Session& session = MakeSession();
    Engine::Settings::SetInt("FirstLanch", 1);
    // A separate store opened on the same folder sees the value, so it has been written out while
    // the session still runs.
    EXPECT_EQ(Engine::SettingsStore(data_.Path()).GetInt("FirstLanch"), 1);
    const std::vector<nlohmann::json> settings = TraceRecords("setting");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]["key"], "FirstLanch");
    EXPECT_EQ(settings[0]["value"], 1);
    EXPECT_EQ(session.Phone().StoredSettings()->GetInt("FirstLanch"), 1);
}

TEST_F(SessionTest, ARelaunchPutsThePhoneBackAsItWasMadeAndKeepsWhatTheAppStored) {
    // Moves each of these away from its starting value, so the checks after the relaunch would
    // notice one that was left as it was.
    ASSERT_EQ(Play("rotate landscape-left\npermission location granted\nlocation off\ncamera 1 1.2 0 30 10\n"
                   "start leaver\nframes 2\n"),
              RunStatus::Passed)
        << report_.str();
    phone_.Tracking().SetSessionRunning(true);
    Engine::Settings::SetInt("FirstLanch", 1);
    Engine::Application::Quit();
    session_.reset();

    bool appStateReset = false;
    Engine::ProcessState::OnRelaunch("SessionTest", [&] { appStateReset = true; });
    phone_.Relaunch();
    // The hook above refers to a local of this test, so it must not run after the test returns; an
    // empty one takes its name.
    Engine::ProcessState::OnRelaunch("SessionTest", [] {});
    EXPECT_TRUE(appStateReset) << "what the app keeps in statics starts anew";
    EXPECT_EQ(phone_.Screen().Orientation(), Engine::ScreenOrientation::Portrait);
    EXPECT_FALSE(phone_.Permissions().HasUserAuthorizedPermission("android.permission.ACCESS_COARSE_LOCATION"));
    EXPECT_EQ(phone_.Location().Answer().mode, LocationAnswer::Mode::On);
    EXPECT_EQ(phone_.Tracking().Camera(), CameraPlacement{});
    EXPECT_FALSE(phone_.Tracking().SessionRunning());
    EXPECT_FALSE(phone_.App().QuitRequested());
    EXPECT_EQ(phone_.StoredSettings()->GetInt("FirstLanch"), 1);
}

TEST_F(SessionTest, RefusesFramesWithoutASceneAndASecondScene) {
    Session& session = MakeSession();
    EXPECT_THROW(session.RunFrame(), Engine::InvalidOperationError);
    EXPECT_THROW(session.PressBack(), Engine::InvalidOperationError);
    session.Load("probe");
    EXPECT_THROW(session.Load("probe"), Engine::InvalidOperationError);
}

TEST_F(SessionTest, ASceneThatCannotLoadLeavesTheSessionUnloaded) {
    Session& session = MakeSession();
    EXPECT_THROW(session.Load("nowhere"), Engine::ContentError);
    EXPECT_FALSE(session.IsLoaded());
    // The failed load does not count as the session's one scene, so this second try is accepted
    // instead of throwing.
    session.Load("probe");
    EXPECT_TRUE(session.IsLoaded());
}

}  // namespace
}  // namespace Sim::Testing
