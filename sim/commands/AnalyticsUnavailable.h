#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The dependency check answers with this non-zero status code.
struct AnalyticsUnavailable {
    static constexpr std::string_view keyword = "analytics";
    static constexpr std::string_view form = "unavailable";
    static constexpr CommandTraits traits{.needsScene = false, .available = false};
    int code = 0;

    static AnalyticsUnavailable Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const AnalyticsUnavailable&) const = default;
};

}  // namespace Commands
}  // namespace Sim
