/*
 * Plays short scripts on the simulated phone and checks which analytics records reach the SDK, and
 * when. The scene's entry component starts analytics and records a screen at once, buttons record
 * clicks, and the script decides when and how the SDK's dependency check answers. The
 * parameterised cases compare the run's whole report with the expected one; the last test reads
 * the trace instead and checks order and frames. The process state is relaunched around each test,
 * since analytics' readiness and queue would otherwise outlive it.
 */
#include "analytics/Analytics.h"

#include "engine/core/ProcessState.h"
#include "tests/sim/SimFixture.h"

#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Sim::RunStatus;

// Starts analytics and records its first screen when it is created, as the app's entry object
// and first page do.
class FirstScreen : public Engine::Component {
protected:
    void Awake() override {
        Analytics::Initialize();
        // Recorded straight after the check is asked for, so it is the oldest record in the queue
        // while the answer is out.
        Analytics::Screen("Tutorial1");
    }
};

// A scene whose buttons record clicks, and one that never asks for the dependency check.
class AnalyticsScenarioTest : public Sim::Testing::SimFixture {
protected:
    AnalyticsScenarioTest() {
        Engine::ProcessState::Relaunch();
        AddScene("main", [](Engine::Scene& scene) {
            scene.CreateObject("App").AddComponent<FirstScreen>();
            Engine::GameObject& canvas = MakeCanvas(scene);
            // This click carries two parameters, which the Matching cases look for by value and
            // order; ContinueButton's carries none.
            MakeButton(canvas, "ViewSizeButton", {40, 1800, 400, 150}, "75\"",
                       [] { Analytics::Click("ViewSize", "modelName", "Vantora Aurora OLED", "size", "75"); });
            MakeButton(canvas, "ContinueButton", {40, 1400, 400, 150}, "Next", [] { Analytics::Click("Continue"); });
            MakeButton(canvas, "FilterButton", {40, 1000, 400, 150}, "Any",
                       [] { Analytics::Click("Filter", "Size", "Any"); });
        });
        // Without a FirstScreen nothing calls Initialize here, so the check is never asked for.
        AddScene("silent", [](Engine::Scene& scene) { MakeCanvas(scene); });
    }
    ~AnalyticsScenarioTest() override { Engine::ProcessState::Relaunch(); }
};

// A script and what the run reports; an empty report passes.
struct ScriptCase {
    // Also the test's name suffix, so it must be unique in its suite and hold only letters, digits
    // and underscores.
    std::string name;
    std::string script;
    std::string report;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsScriptTest : public AnalyticsScenarioTest, public testing::WithParamInterface<ScriptCase> {};

TEST_P(AnalyticsScriptTest, PlaysAsTheSdkWasToldToAnswer) {
    const RunStatus status = Play(GetParam().script);
    // Compared whole, so an unexpected failing line fails the test as much as a missing one does.
    EXPECT_EQ(report_.str(), GetParam().report);
    EXPECT_EQ(status, GetParam().report.empty() ? RunStatus::Passed : RunStatus::Failed);
}

INSTANTIATE_TEST_SUITE_P(
    Readiness, AnalyticsScriptTest,
    testing::Values(
        ScriptCase{"QueuedUntilHalfASecondByDefault",
                   "start\n"
                   "expect analytics screen \"Tutorial1\"\n"
                   "frames 28\n"
                   "expect analytics screen \"Tutorial1\"\n"
                   "frames 1\n"
                   "expect analytics screen \"Tutorial1\"\n",
                   "line 2: expect analytics screen \"Tutorial1\": no screen reached the SDK; the dependency check "
                   "has not answered yet\n"
                   "line 4: expect analytics screen \"Tutorial1\": no screen reached the SDK; the dependency check "
                   "has not answered yet\n"},
        ScriptCase{"ReadyWhenTheScriptSays",
                   "analytics ready after 2\n"
                   "start\n"
                   "wait 1.9\n"
                   "expect analytics screen \"Tutorial1\"\n"
                   "wait 0.1\n"
                   "expect analytics screen \"Tutorial1\"\n",
                   "line 4: expect analytics screen \"Tutorial1\": no screen reached the SDK; the dependency check "
                   "has not answered yet\n"},
        ScriptCase{"ReadyAtOnceIsTheFirstFrame", "analytics ready\nstart\nexpect analytics screen \"Tutorial1\"\n", ""},
        ScriptCase{"UnavailableKeepsEverything",
                   "analytics unavailable 3\n"
                   "start\n"
                   "wait 1\n"
                   "tap ContinueButton\n"
                   "expect log error \"Could not resolve all analytics SDK dependencies: Missing\"\n"
                   "expect analytics event \"Continue\"\n",
                   "line 6: expect analytics event \"Continue\": no event reached the SDK; the dependency check "
                   "answered Missing\n"},
        ScriptCase{"ACheckEndingInAnErrorKeepsEverything",
                   "analytics fail\n"
                   "start\n"
                   "wait 1\n"
                   "expect log error \"Could not check the analytics SDK's dependencies: the device's services did "
                   "not answer\"\n"
                   "expect analytics screen \"Tutorial1\"\n",
                   "line 5: expect analytics screen \"Tutorial1\": no screen reached the SDK; the dependency check "
                   "ended with an error: the device's services did not answer\n"},
        ScriptCase{"AnAppThatNeverAsks", "start silent\nwait 1\nexpect analytics screen \"Tutorial1\"\n",
                   "line 3: expect analytics screen \"Tutorial1\": no screen reached the SDK; the app has not asked "
                   "for the dependency check\n"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

// After "ViewSize" modelName="Vantora Aurora OLED" size=75 and "Continue" reached the SDK. A failing
// line is reported as the runner writes it back, so the failing cases are written that way.
const std::string TwoClicks = "analytics ready\nstart\ntap ViewSizeButton\ntap ContinueButton\n";

ScriptCase Expecting(std::string name, const std::string& expect, const std::string& found = "") {
    return {std::move(name), TwoClicks + expect + "\n", found.empty() ? "" : "line 5: " + expect + ": " + found + "\n"};
}

const std::string ViewSizeSent =
    "it reached the SDK only with other parameters: [modelName=\"Vantora Aurora OLED\" size=75]";

// A match needs the same name and the same parameters in the same order: giving only modelName,
// swapping the two or asking for size=65 each fails, and leaving the parameters out does not mean
// that any will do. Quotes may go around the whole pair or just its value. Screens and events are
// matched apart, so "Tutorial1" is not found as an event.
INSTANTIATE_TEST_SUITE_P(
    Matching, AnalyticsScriptTest,
    testing::Values(Expecting("EveryParameterInOrder",
                              "expect analytics event \"ViewSize\" \"modelName=Vantora Aurora OLED\" size=75"),
                    Expecting("AQuotedValueIsTheSameWord",
                              "expect analytics event \"ViewSize\" modelName=\"Vantora Aurora OLED\" size=75"),
                    Expecting("NoParametersForAnEventWithout", "expect analytics event \"Continue\""),
                    Expecting("NoParametersForAnEventWith", "expect analytics event \"ViewSize\"", ViewSizeSent),
                    Expecting("TooFewParameters",
                              "expect analytics event \"ViewSize\" modelName=\"Vantora Aurora OLED\"", ViewSizeSent),
                    Expecting("ParametersInAnotherOrder",
                              "expect analytics event \"ViewSize\" size=75 modelName=\"Vantora Aurora OLED\"",
                              ViewSizeSent),
                    Expecting("AnotherValue",
                              "expect analytics event \"ViewSize\" modelName=\"Vantora Aurora OLED\" size=65",
                              ViewSizeSent),
                    Expecting("ParametersForAnEventWithout", "expect analytics event \"Continue\" a=b",
                              "it reached the SDK only with other parameters: []"),
                    Expecting("AnEventNotSent", "expect analytics event \"Back\"",
                              "not among the events that reached the SDK: \"ViewSize\", \"Continue\""),
                    Expecting("AScreenIsNoEvent", "expect analytics event \"Tutorial1\"",
                              "not among the events that reached the SDK: \"ViewSize\", \"Continue\""),
                    Expecting("AScreenNotSent", "expect analytics screen \"Tutorial2\"",
                              "not among the screens that reached the SDK: \"Tutorial1\"")),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

// The trace shows what reached the SDK and when: the service start and the queued records in the
// answer's frame, oldest first, then what came after, in the frame it was made.
TEST_F(AnalyticsScenarioTest, TheTraceShowsTheQueueDrainedInTheAnswersFrameBeforeNewerRecords) {
    // The filter is tapped before the answer and waits behind the first screen; the one-second
    // wait carries the run past the answer, so Continue need not queue.
    ASSERT_EQ(Play("analytics ready after 1\nstart\ntap FilterButton\nwait 1\ntap ContinueButton\n"),
              RunStatus::Passed);
    std::vector<std::string> sent;
    std::vector<std::int64_t> frames;
    for (const nlohmann::json& record : TraceRecords("analytics")) {
        // The two service calls have an empty name, which leaves the trailing space in "enable "
        // and "timeout " below.
        sent.push_back(record["op"].get<std::string>() + " " + record["name"].get<std::string>());
        frames.push_back(record["frame"].get<std::int64_t>());
    }
    EXPECT_EQ(sent,
              (std::vector<std::string>{"enable ", "timeout ", "screen Tutorial1", "event Filter", "event Continue"}));
    ASSERT_EQ(frames.size(), 5u);
    // The answer is due after one second, which is frame 60. Index 0 is the service start and 3
    // the last queued record, so the whole queue went out within that frame; index 4 is the later
    // click.
    EXPECT_EQ(frames[0], 60);
    EXPECT_EQ(frames[3], 60);
    EXPECT_GT(frames[4], 60);

    const std::vector<nlohmann::json> logs = TraceRecords("log");
    const auto enabling = std::find_if(
        logs.begin(), logs.end(), [](const nlohmann::json& log) { return log["text"] == "Enabling data collection."; });
    // Stops the test if the line is missing, as the end iterator must not be dereferenced below.
    ASSERT_NE(enabling, logs.end());
    EXPECT_EQ((*enabling)["frame"], 60);
}

}  // namespace
}  // namespace AnalyticsTests
