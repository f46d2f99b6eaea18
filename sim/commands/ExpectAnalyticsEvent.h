#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim {

class CommandLine;

namespace Commands {

// An event of this name reached the analytics SDK with exactly these parameters, in order, by
// their text; none given matches an event without parameters. A record the app still holds in its
// queue has not reached the SDK.
struct ExpectAnalyticsEvent {
    static constexpr std::string_view keyword = "expect analytics event";
    static constexpr CommandTraits traits{};
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;

    static ExpectAnalyticsEvent Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectAnalyticsEvent&) const = default;
};

}  // namespace Commands
}  // namespace Sim
