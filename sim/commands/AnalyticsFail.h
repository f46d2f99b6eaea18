#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The analytics SDK's dependency check ends with an error instead of a status, at the SDK's usual
// moment.
struct AnalyticsFail {
    static constexpr std::string_view keyword = "analytics";
    static constexpr std::string_view form = "fail";
    static constexpr CommandTraits traits{.needsScene = false, .beforeScene = true};

    static AnalyticsFail Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const AnalyticsFail&) const = default;
};

}  // namespace Commands
}  // namespace Sim
