#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The analytics SDK's dependency check answers "available", afterSeconds after it was asked.
struct AnalyticsReady {
    static constexpr std::string_view keyword = "analytics";
    static constexpr std::string_view form = "ready";
    static constexpr CommandTraits traits{.needsScene = false, .available = false};
    double afterSeconds = 0;

    static AnalyticsReady Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const AnalyticsReady&) const = default;
};

}  // namespace Commands
}  // namespace Sim
