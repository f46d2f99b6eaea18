#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The user has switched the location service off.
struct LocationOff {
    static constexpr std::string_view keyword = "location";
    static constexpr std::string_view form = "off";
    static constexpr CommandTraits traits{.needsScene = false};

    static LocationOff Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const LocationOff&) const = default;
};

}  // namespace Commands
}  // namespace Sim
