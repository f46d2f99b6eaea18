#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The location service delivers this fix, afterSeconds after it is started.
struct LocationAt {
    static constexpr std::string_view keyword = "location";
    static constexpr CommandTraits traits{.needsScene = false, .available = false};
    double latitude = 0;
    double longitude = 0;
    double afterSeconds = 0;

    static LocationAt Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const LocationAt&) const = default;
};

}  // namespace Commands
}  // namespace Sim
