/*
 * Checks the simulated analytics SDK: a dependency check is answered at a scripted game time, on
 * the main thread, and other calls are kept and traced. Run scripts the answer, makes a session
 * and loads a scene whose component asks on waking; frames then advance game time until the answer
 * reaches deliveries_ with its frame, time and thread. Because the question falls at frame 0, a
 * delay in seconds times 60 gives the frame expected.
 */
#include "SimFixture.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/Platform.h"

#include <optional>
#include <thread>

namespace Sim::Testing {
namespace {

using Engine::DependencyStatus;

// When and where the dependency check's answer reached the app.
struct Delivery {
    std::int64_t frame = 0;
    double time = 0;
    std::thread::id thread;
    Engine::DependencyCheck check;
};

// Asks the SDK's dependency check when it is created, as the app's entry object does.
class CheckAsker : public Engine::Component {
public:
    // Must be set before Awake, which copies the pointer into the callback; the list therefore has
    // to outlive an answer still pending.
    std::vector<Delivery>* deliveries = nullptr;

protected:
    void Awake() override {
        Engine::Platform::Get<Engine::AnalyticsSdk>().CheckAndFixDependencies(
            [list = deliveries](const Engine::DependencyCheck& check) {
                // Reads clock and thread when the answer arrives, not when it was asked for.
                list->push_back(
                    {Engine::Time::FrameCount(), Engine::Time::SinceStart(), std::this_thread::get_id(), check});
            });
    }
};

class SimAnalyticsSdkTest : public SimFixture {
protected:
    SimAnalyticsSdkTest() {
        AddScene("asker", [this](Engine::Scene& scene) {
            // Inactive until its list is set: the asker asks as soon as it wakes.
            Engine::GameObject& app = scene.CreateObject("App");
            app.SetActive(false);
            app.AddComponent<CheckAsker>().deliveries = &deliveries_;
            app.SetActive(true);
        });
    }

    // Loads the scene, which asks, and plays `frames` frames.
    void Run(const AnalyticsAnswer& answer, std::int64_t frames) {
        // Comes before the load, because loading wakes the asker and the check is made there.
        phone_.Analytics().SetAnswer(answer);
        Session& session = MakeSession();
        session.Load("asker");
        session.RunFrames(frames);
    }

    std::vector<Delivery> deliveries_;
};

struct DueCase {
    std::string name;
    double afterSeconds;
    std::int64_t frame;  // the first whose game time reaches the moment
};

void PrintTo(const DueCase& c, std::ostream* out) { *out << c.name; }

class SimAnalyticsDueTest : public SimAnalyticsSdkTest, public testing::WithParamInterface<DueCase> {};

// The worker may finish at any moment; the answer still lands in the same frame, every run.
TEST_P(SimAnalyticsDueTest, TheAnswerArrivesOnTheMainThreadInTheFirstFrameAtItsMoment) {
    for (int run = 0; run < 20; ++run) {
        deliveries_.clear();
        // Thirty frames past the expected one leave room for a repeated or late answer to show in
        // the count.
        Run({DependencyStatus::Available, GetParam().afterSeconds}, GetParam().frame + 30);
        ASSERT_EQ(deliveries_.size(), 1u) << "run " << run;
        EXPECT_EQ(deliveries_[0].frame, GetParam().frame) << "run " << run;
        // The 1e-9 absorbs rounding in the clock and is far below the 1e-6 that separates
        // JustOverOneFrame from one frame.
        EXPECT_GE(deliveries_[0].time + 1e-9, GetParam().afterSeconds);
        EXPECT_EQ(deliveries_[0].thread, std::this_thread::get_id());
        EXPECT_EQ(deliveries_[0].check.status, DependencyStatus::Available);
    }
}

// The frame is the delay times 60, rounded up, and at least 1: 0.51 s is 30.6 frames, so 31, while
// no delay still waits for frame 1. Names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Delays, SimAnalyticsDueTest,
                         testing::Values(DueCase{"AtOnceMeansTheFirstFrame", 0, 1},
                                         DueCase{"ExactlyOneFrame", 1.0 / 60.0, 1},
                                         DueCase{"JustOverOneFrame", 1.0 / 60.0 + 1e-6, 2},
                                         DueCase{"TheDefaultHalfSecond", AnalyticsAnswer::DefaultDelay, 30},
                                         DueCase{"BetweenFrames", 0.51, 31}),
                         [](const testing::TestParamInfo<DueCase>& info) { return info.param.name; });

TEST_F(SimAnalyticsSdkTest, NothingArrivesBeforeItsMoment) {
    // 119 frames reach about 1.983 s, just short of 2; the next frame is 120, exactly at the
    // moment.
    Run({DependencyStatus::Available, 2}, 119);
    EXPECT_TRUE(deliveries_.empty());
    EXPECT_FALSE(phone_.Analytics().LastDelivered());
    EXPECT_EQ(phone_.Analytics().ChecksAsked(), 1);
    session_->RunFrame();
    ASSERT_EQ(deliveries_.size(), 1u);
    EXPECT_EQ(deliveries_[0].frame, 120);
}

// Game time starts again with the new run, so an earlier run's answer would land in it.
TEST_F(SimAnalyticsSdkTest, AfterARelaunchOnlyTheNewRunsCheckIsAnswered) {
    Run({DependencyStatus::Available, 1}, 10);
    phone_.Analytics().Relaunch();
    // Ten frames leave the first answer pending. Had it survived, it would land at frame 60 of
    // this run's 150 and make two deliveries.
    Run({DependencyStatus::UpdateRequired, 2}, 150);
    ASSERT_EQ(deliveries_.size(), 1u);
    EXPECT_EQ(deliveries_[0].frame, 120);
    EXPECT_EQ(deliveries_[0].check.status, DependencyStatus::UpdateRequired);
    EXPECT_EQ(phone_.Analytics().ChecksAsked(), 1);
}

TEST_F(SimAnalyticsSdkTest, TheScriptedStatusOrErrorIsWhatArrives) {
    Run({DependencyStatus::Permission, 0.1}, 10);
    ASSERT_EQ(deliveries_.size(), 1u);
    EXPECT_EQ(deliveries_[0].check.status, DependencyStatus::Permission);

    deliveries_.clear();
    Run({std::nullopt, 0.1}, 10);
    ASSERT_EQ(deliveries_.size(), 1u);
    EXPECT_FALSE(deliveries_[0].check.status);
    EXPECT_EQ(deliveries_[0].check.error, "the device's services did not answer");
    EXPECT_EQ(phone_.Analytics().LastDelivered()->error, deliveries_[0].check.error);
}

TEST_F(SimAnalyticsSdkTest, EveryCallIsKeptAndTraced) {
    SimAnalyticsSdk& sdk = phone_.Analytics();
    MakeSession();
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetSessionTimeoutDuration(std::chrono::minutes(30));
    sdk.SetCurrentScreen("AR", "AR");
    // Both Size entries stay, in order; parameters are a list of pairs, so a repeated key does not
    // overwrite the first.
    sdk.LogEvent("Filter", {{"Size", "75"}, {"Size", "Any"}});
    ASSERT_EQ(sdk.Calls().size(), 4u);
    EXPECT_EQ(sdk.Calls()[3].params, (TraceParams{{"Size", "75"}, {"Size", "Any"}}));

    using nlohmann::json;
    std::vector<json> records = TraceRecords("analytics");
    for (json& record : records) {
        record.erase("frame");
        record.erase("time");
    }
    // The nested json::array calls are needed: a plain braced list of string-first pairs would
    // become a JSON object and lose the pair form.
    const std::vector<json> expected = {
        {{"kind", "analytics"},
         {"op", "enable"},
         {"name", ""},
         {"params", json::array({json::array({"enabled", true})})}},
        {{"kind", "analytics"},
         {"op", "timeout"},
         {"name", ""},
         {"params", json::array({json::array({"seconds", 1800})})}},
        {{"kind", "analytics"}, {"op", "screen"}, {"name", "AR"}, {"class", "AR"}, {"params", json::array()}},
        {{"kind", "analytics"},
         {"op", "event"},
         {"name", "Filter"},
         {"params", json::array({json::array({"Size", "75"}), json::array({"Size", "Any"})})}},
    };
    EXPECT_EQ(records, expected);
}

// An answer still waiting when its phone goes belongs to a run that is over.
TEST(SimAnalyticsSdkLifetimeTest, AnAnswerLeftInTheQueueIsDroppedWithItsPhone) {
    // Lives outside the block, since the callback refers to it and the queue is drained after the
    // phone is gone.
    int delivered = 0;
    {
        SimulatedPhone phone({});
        phone.Analytics().SetAnswer({DependencyStatus::Available, 0});
        phone.Analytics().CheckAndFixDependencies([&](const Engine::DependencyCheck&) { ++delivered; });
    }
    Engine::MainThreadQueue::Instance().Drain();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace Sim::Testing
