/*
 * Drives the phone's location service through scripts and checks what it leaves in the trace. A
 * scene with one object turns the back key into start and stop calls, the script sets what the
 * phone answers and lets game time pass, and the trace's location records are then flattened to
 * words and compared with a list. The delay cases read the times of the same records. The last
 * test leaves the script out and calls the session and the phone's location directly.
 */
#include "SimFixture.h"

#include "engine/device/LocationDevice.h"
#include "engine/device/Platform.h"

#include <fmt/format.h>

namespace Sim::Testing {
namespace {

using Engine::LocationServiceStatus;

// The back key starts the phone's location service when it is stopped or failed, as the store
// search does, and stops it otherwise.
class LocationSwitch : public Engine::Component {
protected:
    void OnGUI(const Engine::GuiEvent& event) override {
        if (event.key != "escape") return;
        auto& location = Engine::Platform::Get<Engine::LocationDevice>();
        const LocationServiceStatus status = location.Status();
        // Failed counts with Stopped here, so a second back key after a failure tries again. While
        // the service is still initializing the key stops it, which the case
        // stopped_while_initializing_it_never_runs relies on.
        if (status == LocationServiceStatus::Stopped || status == LocationServiceStatus::Failed) {
            // These two numbers come back as "start 500 10" in the expected lists, so a change
            // here must be made there too.
            location.Start(500, 10);
        } else {
            location.Stop();
        }
    }
};

class SimLocationTest : public SimFixture {
protected:
    SimLocationTest() {
        AddScene("switch", [](Engine::Scene& scene) { scene.CreateObject("Switch").AddComponent<LocationSwitch>(); });
    }

    // The location records of the trace, one word each ("start 500 10", "status running 1 2").
    std::vector<std::string> Records() const {
        std::vector<std::string> records;
        for (const nlohmann::json& record : TraceRecords("location")) {
            std::string text = record["event"].get<std::string>();
            // The accuracy and distance are read as floats and formatted in shortest form, so 500
            // prints as "500" and not with a row of decimals.
            if (text == "start")
                text += fmt::format(" {} {}", record["accuracy"].get<float>(), record["updateDistance"].get<float>());
            if (text == "status") text += " " + record["status"].get<std::string>();
            // Coordinates are added by presence, not by status: "status initializing" and "status
            // failed" are expected without any, "status running" with them.
            if (record.contains("latitude")) {
                text += fmt::format(" {} {}", record["latitude"].get<double>(), record["longitude"].get<double>());
            }
            records.push_back(text);
        }
        return records;
    }

    // Game seconds between the first record of `first` and the first after it of `then`.
    double SecondsBetween(const std::string& first, const std::string& then) const {
        // Both lists come from the same filter in the same order, so index i means the same record
        // in each.
        const std::vector<nlohmann::json> records = TraceRecords("location");
        const std::vector<std::string> words = Records();
        // A negative value means that the first record has not been met yet.
        double from = -1;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (from < 0 && words[i] == first) {
                from = records[i]["time"].get<double>();
            } else if (from >= 0 && words[i] == then) {
                return records[i]["time"].get<double>() - from;
            }
        }
        // This marks the test failed without returning, which suits a function with a result. The
        // -1 lies far from the expected delays, so the caller's comparison fails as well.
        ADD_FAILURE() << "no '" << first << "' followed by '" << then << "'";
        return -1;
    }
};

// The script is played just as it stands, so a case can put its location lines before or after the
// scene starts.
struct LocationCase {
    std::string name;
    std::string script;  // after `start switch`
    std::vector<std::string> records;
};

// GoogleTest finds this by the argument's namespace and shows the case's name in its messages
// instead of raw bytes.
void PrintTo(const LocationCase& c, std::ostream* out) { *out << c.name; }

class SimLocationCaseTest : public SimLocationTest, public testing::WithParamInterface<LocationCase> {};

TEST_P(SimLocationCaseTest, TheServiceGoesThroughItsStatusesAsTheScriptSays) {
    // A script that did not pass ends the test here, with the runner's report as the reason,
    // before a partial trace is compared.
    ASSERT_EQ(Play(GetParam().script), RunStatus::Passed) << report_.str();
    EXPECT_EQ(Records(), GetParam().records);
}

// The lists are compared whole, so an extra record fails a case too. Switched off, a start is
// recorded but no status follows. In the last case three frames are 0.05 s, well within the
// default half second, so the second back key finds the service initializing and stops it; the
// wait of 1 s then runs past the moment at which it would have begun to run.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimLocationCaseTest,
    testing::Values(
        LocationCase{"by_default_on_in_toronto",
                     "start switch\nback\nwait 1\n",
                     {"start 500 10", "status initializing", "status running 43.6532 -79.3832"}},
        LocationCase{"a_fix_given",
                     "location 45.5017 -73.5673 after 2\nstart switch\nback\nwait 3\n",
                     {"start 500 10", "status initializing", "status running 45.5017 -73.5673"}},
        LocationCase{
            "switched_off_a_start_leaves_it_stopped", "location off\nstart switch\nback\nwait 1\n", {"start 500 10"}},
        LocationCase{"failing",
                     "location fail\nstart switch\nback\nwait 1\n",
                     {"start 500 10", "status initializing", "status failed"}},
        LocationCase{"failed_it_starts_again",
                     "location fail\nstart switch\nback\nwait 1\nlocation 1 2\nback\nwait 1\n",
                     {"start 500 10", "status initializing", "status failed", "start 500 10", "status initializing",
                      "status running 1 2"}},
        LocationCase{"running_the_phone_moves",
                     "start switch\nback\nwait 1\nlocation 0 0\n",
                     {"start 500 10", "status initializing", "status running 43.6532 -79.3832", "status running 0 0"}},
        LocationCase{"running_location_is_switched_off",
                     "start switch\nback\nwait 1\nlocation off\n",
                     {"start 500 10", "status initializing", "status running 43.6532 -79.3832", "status stopped"}},
        LocationCase{"running_the_service_breaks",
                     "start switch\nback\nwait 1\nlocation fail\n",
                     {"start 500 10", "status initializing", "status running 43.6532 -79.3832", "status failed"}},
        LocationCase{"stopped_while_initializing_it_never_runs",
                     "start switch\nback\nframes 3\nback\nwait 1\n",
                     {"start 500 10", "status initializing", "stop", "status stopped"}}));

struct DelayCase {
    std::string name;
    std::string setUp;
    std::string running;  // its status record
    double seconds;       // from the start
};

void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class SimLocationDelayTest : public SimLocationTest, public testing::WithParamInterface<DelayCase> {};

// The setup text goes straight before "start switch", so it must be empty or end in a newline. The
// tolerance of 1e-9 is far below a frame's 1/60 s, so running one frame early or late fails. A
// delay of 0 still takes one frame.
TEST_P(SimLocationDelayTest, ItRunsInTheFirstFrameWhoseGameTimeHasReachedTheDelay) {
    ASSERT_EQ(Play(GetParam().setUp + "start switch\nback\nwait 1\n"), RunStatus::Passed);
    EXPECT_NEAR(SecondsBetween("start 500 10", GetParam().running), GetParam().seconds, 1e-9);
}

// 0.51 s is 30.6 frames: the 31st frame after the start is the first to reach it.
INSTANTIATE_TEST_SUITE_P(Cases, SimLocationDelayTest,
                         testing::Values(DelayCase{"default", "", "status running 43.6532 -79.3832", 0.5},
                                         DelayCase{"between_frames", "location 1 2 after 0.51\n", "status running 1 2",
                                                   31.0 / 60},
                                         DelayCase{"none", "location 1 2 after 0\n", "status running 1 2", 1.0 / 60}));

TEST_F(SimLocationTest, StartingAServiceThatRunsChangesNothing) {
    Session& session = MakeSession();
    session.Load("switch");
    session.RunFrame();
    SimLocation& location = phone_.Location();
    location.Start(500, 10);
    session.RunFor(1);
    ASSERT_EQ(location.Status(), LocationServiceStatus::Running);
    // With a delay of 3 s in place, a second start that began afresh would leave the service
    // initializing instead of running.
    location.SetAnswer({.mode = LocationAnswer::Mode::On, .fix = {5, 6}, .afterSeconds = 3});
    location.Start(100, 1);
    EXPECT_EQ(location.Status(), LocationServiceStatus::Running);
    // No frame has run since the new answer was set, so a running service takes a new fix at once
    // and does not wait out the 3 s.
    EXPECT_EQ(location.LastData(), (Engine::LocationFix{5, 6}));
}

}  // namespace
}  // namespace Sim::Testing
