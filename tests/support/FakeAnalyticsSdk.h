#pragma once

#include "engine/device/AnalyticsSdk.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace AnalyticsTests {

// An SDK whose dependency check answers when the test says so, keeping every call as one line:
// "screen NAME class CLASS", "event NAME k=v ...", "enable true", "timeout 1800s".
class FakeAnalyticsSdk : public Engine::AnalyticsSdk {
public:
    std::vector<std::string> calls;
    int checksAsked = 0;

    void CheckAndFixDependencies(CheckContinuation continuation) override {
        ++checksAsked;
        continuation_ = std::move(continuation);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { calls.push_back(fmt::format("enable {}", enabled)); }
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override {
        calls.push_back(fmt::format("timeout {}s", timeout.count()));
    }
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override {
        calls.push_back(fmt::format("screen {} class {}", screenName, screenClass));
    }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        std::string line = "event " + name;
        for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
        calls.push_back(line);
    }

    // The check's continuation runs, as the main thread would run it from its queue.
    void Answer(const Engine::DependencyCheck& check) { continuation_(check); }

private:
    CheckContinuation continuation_;
};

}  // namespace AnalyticsTests
