#pragma once

#include "engine/core/Event.h"
#include "engine/device/AnalyticsSdk.h"
#include "sim/AnalyticsCall.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Sim {

// What the simulated dependency check answers, and how long after it is asked.
struct AnalyticsAnswer {
    static constexpr double DefaultDelay = 0.5;

    // Empty: the check ends with an error instead of a status.
    std::optional<Engine::DependencyStatus> status = Engine::DependencyStatus::Available;
    double afterSeconds = DefaultDelay;  // game time
};

// The simulated analytics SDK. Nothing is sent anywhere: every call is kept, in order, and raised
// for the trace. The dependency check runs on a worker thread of its own, which hands the answer
// to the engine's main-thread queue; the answer waits there and reaches the app in the first frame
// whose game time has reached the moment asked + afterSeconds, whenever the worker finished, so
// runs are deterministic. Everything but the worker runs on the main thread.
class SimAnalyticsSdk : public Engine::AnalyticsSdk {
public:
    SimAnalyticsSdk();
    // Waits for the workers; answers still queued are dropped.
    ~SimAnalyticsSdk() override;
    SimAnalyticsSdk(const SimAnalyticsSdk&) = delete;
    SimAnalyticsSdk& operator=(const SimAnalyticsSdk&) = delete;

    // What the checks asked from now on answer; by default Available, 0.5 s after they are asked.
    void SetAnswer(const AnalyticsAnswer& answer) { answer_ = answer; }
    // The app's process started again: the answers to the checks it asked before reach nothing.
    void Relaunch();

    void CheckAndFixDependencies(CheckContinuation continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    // The session calls this before each frame with that frame's game time: a worker whose
    // answer is due by then is waited for, so its answer is in the queue when the frame drains it.
    void AwaitAnswersDueBy(double gameTime);

    // Every call that reached the SDK, in order.
    const std::vector<AnalyticsCall>& Calls() const { return calls_; }
    // How many checks the app asked for, and the outcome of the last one delivered.
    int ChecksAsked() const { return checksAsked_; }
    const std::optional<Engine::DependencyCheck>& LastDelivered() const { return lastDelivered_; }
    // Where the check stands, for messages about records that never arrived: "the app has not
    // asked for the dependency check", "the dependency check has not answered yet", "the
    // dependency check answered Missing", "the dependency check ended with an error: WHAT".
    std::string DescribeCheck() const;

    // Raised inside every call after it is kept, for the trace.
    Engine::Event<const AnalyticsCall&> OnCall;

private:
    class PendingAnswer;
    struct Worker {
        std::thread thread;
        double due;
    };

    void Receive(AnalyticsCall call);

    AnalyticsAnswer answer_;
    std::vector<AnalyticsCall> calls_;
    int checksAsked_ = 0;
    std::optional<Engine::DependencyCheck> lastDelivered_;
    std::vector<Worker> workers_;
    // Answers left in the main-thread queue hold this weakly: once the SDK is gone they do nothing.
    std::shared_ptr<SimAnalyticsSdk*> self_;
};

}  // namespace Sim
