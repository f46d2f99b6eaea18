#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ShellTests {
namespace {

using Sim::RunStatus;
using ::testing::ElementsAre;

using OnboardingTest = ShellFixture;

// Records made while the SDK still starts wait, then reach it in the order they were made: the
// screens, and each button's record after the navigation it made.
TEST_F(OnboardingTest, TheTutorialsRecordsReachTheSdkInTheOrderTheyWereMade) {
    ASSERT_EQ(Play("analytics ready after 4\n"
                   "start\n"
                   "tap NextButton\nwait 1\n"
                   "tap BackButton\nwait 1\n"
                   "tap NextButton\nwait 1\n"
                   "tap NextButton\nwait 1.5\n"
                   "expect page ListingPage\n"),
              RunStatus::Passed)
        << report_.str();
    EXPECT_THAT(AnalyticsCalls(),
                ElementsAre("screen Tutorial1", "screen Tutorial2", "event Continue", "event Back", "screen Tutorial2",
                            "event Continue", "screen ListingPage", "event Continue"));
}

// The pages leave the back key to the navigator: it goes back with its own transition and
// nothing is recorded.
TEST_F(OnboardingTest, TheBackKeyGoesBackWithoutARecord) {
    ASSERT_EQ(Play("start\nwait 1\ntap NextButton\nwait 1\nback\nwait 1\nexpect page OnboardPage\n"), RunStatus::Passed)
        << report_.str();
    EXPECT_THAT(AnalyticsCalls(), ElementsAre("screen Tutorial1", "screen Tutorial2", "event Continue"));
}

TEST_F(OnboardingTest, BackOnTheFirstPageEndsTheAppAndIsStillRecorded) {
    ASSERT_EQ(Play("start\nwait 1\ntap BackButton\nframes 1\nexpect quit\n"), RunStatus::Passed) << report_.str();
    EXPECT_THAT(AnalyticsCalls(), ElementsAre("screen Tutorial1", "event Back"));
}

// Each turn builds the view anew from the other resource; both of its buttons answer.
TEST_F(OnboardingTest, AfterATurnBothButtonsOfTheNewViewWork) {
    ASSERT_EQ(Play("start\n"
                   "rotate landscape-left\nwait 0.5\n"
                   "tap NextButton\nwait 1\nexpect page OnboardPage1\n"
                   "rotate landscape-right\nwait 0.5\n"
                   "tap BackButton\nwait 1\nexpect page OnboardPage\n"
                   "rotate portrait\nwait 0.5\n"
                   "tap NextButton\nwait 1\nexpect page OnboardPage1\n"),
              RunStatus::Passed)
        << report_.str();
    const std::vector<nlohmann::json> views = TraceRecords("page");
    int built = 0;
    for (const auto& record : views) built += record["event"] == "view" ? 1 : 0;
    EXPECT_GE(built, 6) << "a view for each page shown and for each turn while shown";
}

}  // namespace
}  // namespace ShellTests
