#pragma once

#include "engine/device/DependencyStatus.h"

#include <deque>
#include <functional>
#include <string>

namespace Engine {
struct DependencyCheck;
}

// How pages record usage: a screen that was shown, or a control that was touched with up to two
// named text values. Records made before the analytics SDK has answered its dependency check with
// Available wait in a queue and reach the SDK, oldest first, the moment it does; later records go
// to the SDK inside the call. No operation throws or reports whether its record was sent.
// Main thread only: the SDK answers there too, so the state below needs no lock.
class Analytics {
public:
    Analytics() = delete;

    // Called once by the app's entry object when it is created, before the first page exists.
    // Starts the SDK's dependency check and returns at once.
    static void Initialize();

    static void Screen(const std::string& screen);
    static void Click(const std::string& clickableName);
    static void Click(const std::string& clickableName, const std::string& paramName, const std::string& paramValue);
    static void Click(const std::string& clickableName, const std::string& paramName, const std::string& paramValue,
                      const std::string& paramName1, const std::string& paramValue1);

    // Queues `action` while the SDK is not ready, else runs it at once; an empty action is ignored.
    static void HandleAnalytics(std::function<void()> action);

private:
    // What the facade keeps for the life of the app's process; a relaunch (Engine::ProcessState)
    // starts it anew.
    struct State {
        // Other until the check answers, which it does once.
        Engine::DependencyStatus dependencyStatus = Engine::DependencyStatus::Other;
        // Set once collection is enabled; cleared only by a relaunch.
        bool serviceInitialized = false;
        // Unbounded: an SDK that never becomes ready keeps every record of the run.
        std::deque<std::function<void()>> preInitializationQueue;
    };
    // Registers the relaunch's reset on first use, before the state can differ from a new one.
    static State& CurrentState();

    static void HandleDependencyCheck(const Engine::DependencyCheck& check);
    static void InitializeService();
    static void EmptyPreInitializedQueue();
};
