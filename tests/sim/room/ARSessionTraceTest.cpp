/*
 * Plays short scripts on a simulated phone in a simulated room and checks what the AR session
 * leaves in the trace. Play runs a script on the fixture's session, whose writer puts one JSON
 * object per line into a string stream; ARRecords then picks the AR records out of that text in
 * the order written. The plane tests compare those records with expected surfaces, frames and game
 * times. The last test reads rendered pixels instead, with the session enabled and then disabled.
 */
#include "engine/ar/ARSession.h"
#include "engine/ar/RegisterARTrackingTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RegisterRenderTypes.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/TraceWriter.h"
#include "tests/render/ScreenPixels.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace Sim::Testing {
namespace {

// The AR test scene in the living room on a small phone, played by scripts, with its trace kept.
class ARSessionTraceTest : public testing::Test {
protected:
    // The members are built before this body runs, so the registered types and the content folder
    // are in place from the first Play on, not while the session is constructed.
    ARSessionTraceTest() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::RegisterRenderTypes();
        Engine::RegisterARTrackingTypes();
        Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    }
    ~ARSessionTraceTest() override { Engine::Log::SetConsoleEnabled(true); }

    RunStatus Play(const std::string& script) {
        RunnerOptions options;
        options.defaultScene = "ar-room";
        ScenarioRunner runner(session, options, report);
        return runner.Run(ScenarioParser::Parse(script));
    }

    // Parses the whole trace again on each call; a line that is not JSON throws and fails the
    // test.
    std::vector<nlohmann::json> ARRecords() const {
        std::vector<nlohmann::json> records;
        std::istringstream lines(traceText.str());
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json record = nlohmann::json::parse(line);
            if (record["kind"] == "ar") records.push_back(std::move(record));
        }
        return records;
    }

    static PhoneSettings SmallPhone() {
        PhoneSettings settings;
        settings.width = 60;
        settings.height = 130;
        settings.topInset = 10;
        return settings;
    }

    // The order matters: the session points at the trace and the phone, and the trace writes to
    // the text, so each is built before its user and destroyed after it.
    SimulatedPhone phone{SmallPhone()};
    std::ostringstream traceText;
    TraceWriter trace{traceText};
    Session session{phone, Session::ContentScenes(), &trace};
    std::ostringstream report;
};

void ExpectPlane(const nlohmann::json& record, const std::string& event, int plane, const std::string& alignment,
                 const std::string& surface, int frame) {
    EXPECT_EQ(record["event"], event);
    EXPECT_EQ(record["plane"], plane);
    EXPECT_EQ(record["alignment"], alignment);
    EXPECT_EQ(record["surface"], surface);
    EXPECT_EQ(record["frame"], frame) << record.dump();
}

TEST_F(ARSessionTraceTest, PlanesAreTracedAsTheyAreFoundInGameTimeAndDroppedByAReset) {
    // Looking a little up, only the wall ahead is in view, from the first frame; the floor from
    // the frame after the camera looks down (frame 62).
    ASSERT_EQ(Play("camera 0 1.4 0 0 -20\nstart\nwait 1\ncamera 0 1.4 0 0 60\nwait 1\n"), RunStatus::Passed)
        << report.str();
    // Called directly instead of from the script, so no frame passes and the dropped records still
    // carry frame 121.
    phone.Tracking().ResetSession();
    const std::vector<nlohmann::json> records = ARRecords();
    // Two detections, the reset, then a drop for each plane. An ASSERT, because the lines below
    // index the records.
    ASSERT_EQ(records.size(), 5u);
    ExpectPlane(records[0], "detected", 1, "Vertical", "FrontWall", 60);
    EXPECT_DOUBLE_EQ(records[0]["time"].get<double>(), 1.0);
    // Both planes take 60 frames in view: the wall frames 1 to 60, the floor frames 62 to 121,
    // which is 121 / 60 or about 2.017 s.
    ExpectPlane(records[1], "detected", 2, "HorizontalUp", "Floor", 121);
    EXPECT_DOUBLE_EQ(records[1]["time"].get<double>(), 121.0 / 60.0);
    EXPECT_EQ(records[2]["event"], "reset");
    ExpectPlane(records[3], "dropped", 1, "Vertical", "FrontWall", 121);
    ExpectPlane(records[4], "dropped", 2, "HorizontalUp", "Floor", 121);
}

TEST_F(ARSessionTraceTest, TheTableIsFoundAsAHorizontalPlane) {
    // Standing in front of the table, looking down at it; the wall behind it is out of view.
    ASSERT_EQ(Play("camera 1.6 1.5 0.6 0 55\nstart\nwait 1\n"), RunStatus::Passed) << report.str();
    // Other planes may be found too, so one matching record is enough, whatever its id or frame.
    bool table = false;
    for (const nlohmann::json& record : ARRecords()) {
        table = table || (record["surface"] == "TableTop" && record["alignment"] == "HorizontalUp");
    }
    EXPECT_TRUE(table) << traceText.str();
}

TEST_F(ARSessionTraceTest, NothingIsFoundInTheEmptyRoom) {
    ASSERT_EQ(Play("room empty\nstart\nwait 3\ncamera 0 1.4 0 90 45\nwait 3\n"), RunStatus::Passed) << report.str();
    EXPECT_TRUE(ARRecords().empty());
    EXPECT_TRUE(phone.Tracking().Planes().empty());
}

TEST_F(ARSessionTraceTest, TheSnapshotShowsTheRoomOnlyWhileTheSessionRuns) {
    ASSERT_EQ(Play("start\n"), RunStatus::Passed) << report.str();
    // The centre looks at the pale wall; the AR test scene's poster hangs at eye height, so look
    // just above it.
    const Engine::Rgba8 wall = Engine::ScreenPixel(session.Renderer().Snapshot(), 30, 110);
    EXPECT_GT(wall.r, 150);
    EXPECT_GT(wall.r, wall.b) << "a warm white";
    // The component must be found while it is still active. No frame is played before the next
    // snapshot, so the change of picture comes from disabling it alone.
    session.GetScene().FindFirstActive<Engine::ARSession>()->SetEnabled(false);
    const Engine::Rgba8 idle = Engine::ScreenPixel(session.Renderer().Snapshot(), 30, 110);
    EXPECT_EQ(idle, Engine::Rgba8::FromColor(Engine::SolidColorFeed::DefaultColor));
}

}  // namespace
}  // namespace Sim::Testing
