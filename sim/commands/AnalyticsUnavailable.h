#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The analytics SDK's dependency check answers this status, 1 to 7 (disabled, invalid, missing,
// permission, update required, updating, other), at the SDK's usual moment.
struct AnalyticsUnavailable {
    static constexpr std::string_view keyword = "analytics";
    static constexpr std::string_view form = "unavailable";
    static constexpr CommandTraits traits{.needsScene = false, .beforeScene = true};
    int code = 0;

    static AnalyticsUnavailable Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const AnalyticsUnavailable&) const = default;
};

}  // namespace Commands
}  // namespace Sim
