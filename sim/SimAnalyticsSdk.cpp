/*
 * Each dependency check starts a worker thread that posts a PendingAnswer to the main-thread
 * queue. The answer carries a due time fixed when the check was asked, so thread scheduling does
 * not decide which frame delivers it. AwaitAnswersDueBy has to run before a frame drains the
 * queue, so that the workers due by then have posted. A shared token links queued answers to the
 * SDK, and replacing or destroying it cuts them off. The other SDK calls become records that pass
 * through Receive.
 */
#include "sim/SimAnalyticsSdk.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

#include <utility>
#include <vector>

namespace Sim {

namespace {

// Game times within this of each other are the same moment.
constexpr double Tolerance = 1e-9;

Engine::DependencyCheck Outcome(const AnalyticsAnswer& answer) {
    if (answer.status) return {answer.status, ""};
    return {std::nullopt, "the device's services did not answer"};
}

}  // namespace

// An answer in the main-thread queue: each frame it is drained it either reaches the app or, not
// due yet, queues itself for the next frame.
class SimAnalyticsSdk::PendingAnswer {
public:
    PendingAnswer(std::weak_ptr<SimAnalyticsSdk*> sdk, double due, Engine::DependencyCheck check,
                  CheckContinuation continuation)
        : sdk_(std::move(sdk)), due_(due), check_(std::move(check)), continuation_(std::move(continuation)) {}

    void operator()() const {
        const std::shared_ptr<SimAnalyticsSdk*> sdk = sdk_.lock();
        if (!sdk) return;
        // The tolerance absorbs rounding in summed frame times: an answer due at 1.5 is delivered
        // in a frame at 1.4999999999 instead of one frame later.
        if (Engine::Time::SinceStart() + Tolerance < due_) {
            Engine::MainThreadQueue::Instance().Post(*this);
            return;
        }
        (*sdk)->lastDelivered_ = check_;
        // lastDelivered_ is already set here, so a continuation that calls DescribeCheck sees this
        // outcome.
        continuation_(check_);
    }

private:
    std::weak_ptr<SimAnalyticsSdk*> sdk_;
    double due_;
    Engine::DependencyCheck check_;
    CheckContinuation continuation_;
};

SimAnalyticsSdk::SimAnalyticsSdk() : self_(std::make_shared<SimAnalyticsSdk*>(this)) {}

SimAnalyticsSdk::~SimAnalyticsSdk() {
    // Destroying a joinable std::thread ends the program. The join is short, as a worker only
    // posts and never waits for game time.
    for (Worker& worker : workers_) worker.thread.join();
}

void SimAnalyticsSdk::CheckAndFixDependencies(CheckContinuation continuation) {
    ++checksAsked_;
    const double due = Engine::Time::SinceStart() + answer_.afterSeconds;
    // The worker gets copies of the answer and the due time, so a later SetAnswer does not change
    // a check already asked.
    std::thread thread([sdk = std::weak_ptr(self_), due, answer = answer_, continuation = std::move(continuation)] {
        Engine::MainThreadQueue::Instance().Post(PendingAnswer(sdk, due, Outcome(answer), continuation));
    });
    workers_.push_back({std::move(thread), due});
}

void SimAnalyticsSdk::Relaunch() {
    for (Worker& worker : workers_) worker.thread.join();
    workers_.clear();
    // The answers in the main-thread queue hold the old token weakly.
    self_ = std::make_shared<SimAnalyticsSdk*>(this);
    checksAsked_ = 0;
    lastDelivered_.reset();
}

void SimAnalyticsSdk::AwaitAnswersDueBy(double gameTime) {
    // Joining inside the predicate matters: erase_if moves later workers over removed ones, and
    // assigning to a thread that is still joinable ends the program.
    std::erase_if(workers_, [&](Worker& worker) {
        if (worker.due > gameTime + Tolerance) return false;
        worker.thread.join();
        return true;
    });
}

// While a second check is pending, this still reports the first one's outcome, since only a
// delivery or Relaunch changes lastDelivered_.
std::string SimAnalyticsSdk::DescribeCheck() const {
    if (checksAsked_ == 0) return "the app has not asked for the dependency check";
    if (!lastDelivered_) return "the dependency check has not answered yet";
    if (!lastDelivered_->status) return "the dependency check ended with an error: " + lastDelivered_->error;
    return "the dependency check answered " + Engine::ToString(*lastDelivered_->status);
}

void SimAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Receive({AnalyticsOp::Enable, "", "", {{"enabled", enabled}}});
}

void SimAnalyticsSdk::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    Receive({AnalyticsOp::Timeout, "", "", {{"seconds", timeout.count()}}});
}

void SimAnalyticsSdk::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    Receive({AnalyticsOp::Screen, screenName, screenClass, {}});
}

void SimAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    AnalyticsCall call{AnalyticsOp::Event, name, "", {}};
    for (const auto& [key, value] : parameters) call.params.emplace_back(key, value);
    Receive(std::move(call));
}

void SimAnalyticsSdk::Receive(AnalyticsCall call) {
    // Listeners get the local call, not the stored element, so the reference stays valid if a
    // listener makes another call and calls_ reallocates.
    calls_.push_back(call);
    OnCall.Invoke(call);
}

}  // namespace Sim
