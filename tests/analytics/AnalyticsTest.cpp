/*
 * Tests the analytics calls directly against a fake SDK whose dependency check answers only when a
 * test says so. Records made before the answer must wait; an Available answer starts the service,
 * sends the waiting records oldest first and lets later ones through at once, while a refusal or
 * an error sends nothing and logs one error line. The fake notes the calls it receives as strings,
 * so comparing whole lists also catches extra or reordered calls. The fixtures relaunch the
 * process state so that no test inherits another's readiness or queue.
 */
#include "analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/device/DeviceInstallation.h"
#include "tests/support/FakeAnalyticsSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace AnalyticsTests {
namespace {

using Engine::DependencyCheck;
using Engine::DependencyStatus;
using Engine::LogLevel;

using Strings = std::vector<std::string>;

// The calls an Available answer causes before the first waiting record is sent; tests join their
// own expected records onto them.
const Strings ServiceStart = {"enable true", "timeout 1800s"};

// first is taken by value: the copy grows, and a shared list such as ServiceStart stays unchanged.
Strings Joined(Strings first, const Strings& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The analytics state of a freshly started app process, and its log lines.
class FreshAnalytics : public testing::Test {
protected:
    FreshAnalytics() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::ProcessState::Relaunch();
    }
    ~FreshAnalytics() override {
        Engine::ProcessState::Relaunch();
        Engine::Log::SetConsoleEnabled(true);
    }

    Strings Lines(LogLevel level) const {
        Strings lines;
        for (const Engine::LogRecord& record : logs_.Records()) {
            if (record.level == level) lines.push_back(record.text);
        }
        return lines;
    }

    Engine::LogRecorder logs_;
};

class AnalyticsTest : public FreshAnalytics {
protected:
    AnalyticsTest() { installation_.Add<Engine::AnalyticsSdk>(sdk_); }

    // Declared before the installation it is added to, so it is destroyed after it.
    FakeAnalyticsSdk sdk_;
    Engine::DeviceInstallation installation_;
};

// Records made while the check is out, the check's answer, records made after it: what reached the
// SDK, in order, and the error lines.
struct QueueCase {
    std::string name;
    // This step and answered may be null, which means no records are made then.
    std::function<void()> waiting;
    DependencyCheck answer;
    std::function<void()> answered;
    Strings sent;
    Strings errors;
};

void PrintTo(const QueueCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsQueueTest : public AnalyticsTest, public testing::WithParamInterface<QueueCase> {};

TEST_P(AnalyticsQueueTest, SendsWhatTheAnswerAllowsInOrder) {
    const QueueCase& c = GetParam();
    Analytics::Initialize();
    if (c.waiting) c.waiting();
    EXPECT_EQ(sdk_.calls, Strings{}) << "nothing reaches the SDK before it has answered";
    sdk_.Answer(c.answer);
    if (c.answered) c.answered();
    // For a refused check the expected list is empty, so not even the service start may appear.
    EXPECT_EQ(sdk_.calls, c.sent);
    EXPECT_EQ(Lines(LogLevel::Error), c.errors);
}

const DependencyCheck Ready{DependencyStatus::Available, ""};

// A check without a status is one that ended in an error, and its text becomes the end of the
// error line. In the Filter case two values under the name Size both arrive, 75 before Any, so a
// parameter's name may repeat within one event.
INSTANTIATE_TEST_SUITE_P(
    Readiness, AnalyticsQueueTest,
    testing::Values(QueueCase{"FirstScreenWaitsThenGoesBeforeNewerRecords",
                              [] { Analytics::Screen("Tutorial1"); },
                              Ready,
                              [] { Analytics::Click("Continue"); },
                              Joined(ServiceStart, {"screen Tutorial1 class Tutorial1", "event Continue"}),
                              {}},
                    QueueCase{"ThreeWaitingRecordsKeepTheirOrder",
                              [] {
                                  // Records with no, one and two parameters wait together, so a
                                  // queue drained newest first or one that lost parameters would
                                  // show.
                                  Analytics::Screen("ListingPage");
                                  Analytics::Click("ViewInSpace", "modelName", "Vantora Nova");
                                  Analytics::Click("ViewSize", "modelName", "Vantora Nova", "size", "75");
                              },
                              Ready,
                              nullptr,
                              Joined(ServiceStart, {"screen ListingPage class ListingPage",
                                                    "event ViewInSpace modelName=Vantora Nova",
                                                    "event ViewSize modelName=Vantora Nova size=75"}),
                              {}},
                    QueueCase{"ReadyWithNothingWaitingOnlyStartsTheService", nullptr, Ready, nullptr, ServiceStart, {}},
                    QueueCase{"ScreenSetsNameAndClassAndLogsNoEvent",
                              nullptr,
                              Ready,
                              [] { Analytics::Screen("AR"); },
                              Joined(ServiceStart, {"screen AR class AR"}),
                              {}},
                    QueueCase{"TwoValuesKeepTheirOrderUnderOneName",
                              nullptr,
                              Ready,
                              [] { Analytics::Click("Filter", "Size", "75", "Size", "Any"); },
                              Joined(ServiceStart, {"event Filter Size=75 Size=Any"}),
                              {}},
                    QueueCase{"UnavailableKeepsEveryRecord",
                              [] { Analytics::Screen("Tutorial1"); },
                              DependencyCheck{DependencyStatus::Missing, ""},
                              [] {
                                  // These come after the refusal and must not reach the SDK
                                  // either.
                                  Analytics::Screen("Tutorial2");
                                  Analytics::Click("Back");
                              },
                              {},
                              {"Could not resolve all analytics SDK dependencies: Missing"}},
                    QueueCase{"ACheckEndingInAnErrorKeepsEveryRecord",
                              [] { Analytics::Screen("Tutorial1"); },
                              DependencyCheck{std::nullopt, "no answer from the device"},
                              [] { Analytics::Click("Continue"); },
                              {},
                              {"Could not check the analytics SDK's dependencies: no answer from the device"}}),
    [](const testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

TEST_F(AnalyticsTest, InitializeOnlyAsksAndReturns) {
    Analytics::Initialize();
    // The fake is given no answer here, so this is the effect of Initialize alone: one check
    // asked, no SDK call and no log line.
    EXPECT_EQ(sdk_.checksAsked, 1);
    EXPECT_EQ(sdk_.calls, Strings{});
    EXPECT_TRUE(logs_.Records().empty());
}

TEST_F(AnalyticsTest, ARecordAfterReadinessReachesTheSdkInsideTheCall) {
    Analytics::Initialize();
    sdk_.Answer(Ready);
    ASSERT_EQ(sdk_.calls, ServiceStart);
    Analytics::Click("OpenFilter");
    // Read right after the click with nothing run in between, so the record must have been sent
    // before Click returned.
    EXPECT_EQ(sdk_.calls.back(), "event OpenFilter");
    Analytics::Click("SelectSize", "modelName", "Vantora Lumen", "size", "85");
    EXPECT_EQ(sdk_.calls.back(), "event SelectSize modelName=Vantora Lumen size=85");
}

TEST_F(AnalyticsTest, ReadinessLogsThatCollectionIsEnabled) {
    Analytics::Initialize();
    sdk_.Answer(Ready);
    EXPECT_EQ(Lines(LogLevel::Info), Strings{"Enabling data collection."});
}

TEST_F(AnalyticsTest, AnEmptyActionIsIgnoredWaitingAndReady) {
    Analytics::Initialize();
    // Made before the screen, so if it were queued the drain would meet it first; the screen must
    // still arrive. The second empty action, after the answer, covers the direct path.
    Analytics::HandleAnalytics(nullptr);
    Analytics::Screen("Tutorial1");
    sdk_.Answer(Ready);
    Analytics::HandleAnalytics(nullptr);
    EXPECT_EQ(sdk_.calls, Joined(ServiceStart, {"screen Tutorial1 class Tutorial1"}));
}

struct StatusCase {
    DependencyStatus status;
    // Serves as the test's name suffix and as the word expected at the end of the error line.
    std::string name;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsUnavailableTest : public AnalyticsTest, public testing::WithParamInterface<StatusCase> {};

// Whatever the reason, one error line names it and the app's later records change nothing.
TEST_P(AnalyticsUnavailableTest, OneErrorLineNamesTheStatus) {
    Analytics::Initialize();
    Analytics::Screen("Tutorial1");
    sdk_.Answer({GetParam().status, ""});
    // With the screen above, 101 records meet the refusal, yet the error list must hold a single
    // line: a refused record logs no error of its own.
    for (int i = 0; i < 100; ++i) Analytics::Click("ViewSize", "modelName", "Vantora Cinema", "size", "98");
    EXPECT_EQ(sdk_.calls, Strings{});
    EXPECT_EQ(Lines(LogLevel::Error), Strings{"Could not resolve all analytics SDK dependencies: " + GetParam().name});
    EXPECT_EQ(Lines(LogLevel::Info), Strings{});
}

INSTANTIATE_TEST_SUITE_P(EveryReason, AnalyticsUnavailableTest,
                         testing::Values(StatusCase{DependencyStatus::Disabled, "Disabled"},
                                         StatusCase{DependencyStatus::Invalid, "Invalid"},
                                         StatusCase{DependencyStatus::Missing, "Missing"},
                                         StatusCase{DependencyStatus::Permission, "Permission"},
                                         StatusCase{DependencyStatus::UpdateRequired, "UpdateRequired"},
                                         StatusCase{DependencyStatus::Updating, "Updating"},
                                         StatusCase{DependencyStatus::Other, "Other"}),
                         [](const testing::TestParamInfo<StatusCase>& info) { return info.param.name; });

// The next visit on the simulated phone starts as a new process would: not ready, nothing queued.
TEST_F(AnalyticsTest, ARelaunchForgetsTheLastVisitsReadinessAndQueue) {
    Analytics::Initialize();
    sdk_.Answer(Ready);
    Engine::ProcessState::Relaunch();
    // This visit has not called Initialize, so the record must not go out on the strength of the
    // last visit's answer.
    Analytics::Screen("Tutorial1");
    EXPECT_EQ(sdk_.calls, ServiceStart) << "a record of the new visit waits for the new check";

    // Drops Tutorial1 while it is still waiting. The last visit then adds its own start and
    // Tutorial2, so the list ends with five entries: two starts of two calls each and one screen.
    Engine::ProcessState::Relaunch();
    Analytics::Initialize();
    Analytics::Screen("Tutorial2");
    sdk_.Answer(Ready);
    EXPECT_EQ(sdk_.calls, Joined(Joined(ServiceStart, ServiceStart), {"screen Tutorial2 class Tutorial2"}))
        << "only the records of the last visit reach the SDK";
}

using AnalyticsWithoutSdkTest = FreshAnalytics;

TEST_F(AnalyticsWithoutSdkTest, InitializeSaysSoAndRecordsAreKept) {
    // This fixture installs no SDK, so there is nothing to ask and the error is logged at once.
    Analytics::Initialize();
    Analytics::Screen("Tutorial1");
    Analytics::Click("Continue");
    EXPECT_EQ(Lines(LogLevel::Error),
              Strings{"No analytics SDK is installed on this platform; records are kept, none is sent"});
    // Counts log lines of every level, so the screen and the click must have added none.
    EXPECT_EQ(logs_.Records().size(), 1u);
}

}  // namespace
}  // namespace AnalyticsTests
