/*
 * Wraps each usage record in a closure and either runs it against the installed analytics SDK or
 * holds it until that SDK is ready. Initialize starts the dependency check; the answer arrives in
 * HandleDependencyCheck, which on Available enables collection, raises serviceInitialized and
 * drains the queue. Screen and Click both pass through HandleAnalytics, where that flag decides
 * between queueing and running. The flag and the queue live in the one State that CurrentState
 * returns.
 */
#include "analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/Platform.h"

#include <chrono>
#include <utility>
#include <vector>

namespace {

using Engine::AnalyticsSdk;

// Records run once the SDK has answered Available, so one is installed then; a phone whose SDK
// has gone by the time a record runs (its run is over) takes nothing.
AnalyticsSdk* InstalledSdk() { return Engine::Platform::Find<AnalyticsSdk>(); }

// The strings are captured now; the SDK is looked up when the record runs.
std::function<void()> EventRecord(std::string name, std::vector<AnalyticsSdk::Parameter> parameters) {
    return [name = std::move(name), parameters = std::move(parameters)] {
        if (AnalyticsSdk* sdk = InstalledSdk()) sdk->LogEvent(name, parameters);
    };
}

}  // namespace

Analytics::State& Analytics::CurrentState() {
    // The initializer runs once per process, so the relaunch handler is registered once. The
    // handler calls CurrentState itself, which is valid only after this initialization has
    // finished; it assigns into the same object, so references to the state stay valid across a
    // relaunch.
    static State state = [] {
        Engine::ProcessState::OnRelaunch("Analytics", [] { CurrentState() = State{}; });
        return State{};
    }();
    return state;
}

void Analytics::Initialize() {
    AnalyticsSdk* sdk = InstalledSdk();
    if (!sdk) {
        Engine::Log::Error("No analytics SDK is installed on this platform; records are kept, none is sent");
        return;
    }
    sdk->CheckAndFixDependencies(&Analytics::HandleDependencyCheck);
}

void Analytics::HandleDependencyCheck(const Engine::DependencyCheck& check) {
    // Without a status the check itself failed: the flag stays down and records go on queueing.
    if (!check.status) {
        Engine::Log::Error("Could not check the analytics SDK's dependencies: " + check.error);
        return;
    }
    State& state = CurrentState();
    state.dependencyStatus = *check.status;
    if (state.dependencyStatus != Engine::DependencyStatus::Available) {
        Engine::Log::Error("Could not resolve all analytics SDK dependencies: " +
                           Engine::ToString(state.dependencyStatus));
        return;
    }
    // Both before control returns to the engine, so nothing newer can overtake the queue.
    InitializeService();
    EmptyPreInitializedQueue();
}

void Analytics::InitializeService() {
    Engine::Log::Info("Enabling data collection.");
    if (AnalyticsSdk* sdk = InstalledSdk()) {
        sdk->SetAnalyticsCollectionEnabled(true);
        sdk->SetSessionTimeoutDuration(std::chrono::minutes(30));
    }
    CurrentState().serviceInitialized = true;
}

void Analytics::EmptyPreInitializedQueue() {
    std::deque<std::function<void()>>& queue = CurrentState().preInitializationQueue;
    while (!queue.empty()) {
        // Moved out and popped before it runs, so no reference into the deque is held while the
        // action executes.
        std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        if (action) action();
    }
}

void Analytics::HandleAnalytics(std::function<void()> action) {
    State& state = CurrentState();
    if (!state.serviceInitialized) {
        // An empty action is queued like any other; the drain loop drops it.
        state.preInitializationQueue.push_back(std::move(action));
    } else if (action) {
        action();
    }
}

void Analytics::Screen(const std::string& screen) {
    HandleAnalytics([screen] {
        if (AnalyticsSdk* sdk = InstalledSdk()) sdk->SetCurrentScreen(screen, screen);
    });
}

void Analytics::Click(const std::string& clickableName) { HandleAnalytics(EventRecord(clickableName, {})); }

void Analytics::Click(const std::string& clickableName, const std::string& paramName, const std::string& paramValue) {
    HandleAnalytics(EventRecord(clickableName, {{paramName, paramValue}}));
}

// For example, "SelectSize" with "modelName", "X", "size", "75" becomes one event carrying
// modelName=X and size=75.
void Analytics::Click(const std::string& clickableName, const std::string& paramName, const std::string& paramValue,
                      const std::string& paramName1, const std::string& paramValue1) {
    HandleAnalytics(EventRecord(clickableName, {{paramName, paramValue}, {paramName1, paramValue1}}));
}
