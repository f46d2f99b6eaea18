#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The analytics SDK's dependency check answers Available, afterSeconds after it is asked (in the
// first frame whose game time has reached that moment).
struct AnalyticsReady {
    static constexpr std::string_view keyword = "analytics";
    static constexpr std::string_view form = "ready";
    static constexpr CommandTraits traits{.needsScene = false, .beforeScene = true};
    double afterSeconds = 0;

    static AnalyticsReady Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const AnalyticsReady&) const = default;
};

}  // namespace Commands
}  // namespace Sim
