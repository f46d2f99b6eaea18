#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The location service starts but never gets a fix.
struct LocationFail {
    static constexpr std::string_view keyword = "location";
    static constexpr std::string_view form = "fail";
    static constexpr CommandTraits traits{.needsScene = false};

    static LocationFail Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const LocationFail&) const = default;
};

}  // namespace Commands
}  // namespace Sim
