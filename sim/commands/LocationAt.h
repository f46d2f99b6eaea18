#pragma once

#include "sim/commands/CommandTraits.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The location service delivers this fix, running afterSeconds after it is started (by default
// LocationAnswer::DefaultDelay).
struct LocationAt {
    static constexpr std::string_view keyword = "location";
    static constexpr CommandTraits traits{.needsScene = false};
    double latitude = 0;
    double longitude = 0;
    std::optional<double> afterSeconds;

    static LocationAt Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const LocationAt&) const = default;
};

}  // namespace Commands
}  // namespace Sim
