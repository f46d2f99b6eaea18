#pragma once

#include "engine/device/DependencyStatus.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// How the analytics SDK's dependency check ended: with the status it found, or with an error
// before it found one.
struct DependencyCheck {
    std::optional<DependencyStatus> status;
    std::string error;  // what went wrong, when there is no status
};

// The hosted analytics SDK. Its calls come from the main thread; it sends what it is given to
// the hosted service in its own time and reports nothing back.
class AnalyticsSdk {
public:
    // A named text value of an event.
    using Parameter = std::pair<std::string, std::string>;
    using CheckContinuation = std::function<void(const DependencyCheck&)>;

    virtual ~AnalyticsSdk() = default;

    // Checks, and where it can fixes, what the SDK needs on the device, away from the main
    // thread. Returns at once; `continuation` runs once, later, on the main thread (from the
    // engine's main-thread queue), never inside this call.
    virtual void CheckAndFixDependencies(CheckContinuation continuation) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // A session ends after this long without a record.
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
    // An event with its parameters in the order given; names may repeat.
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace Engine
