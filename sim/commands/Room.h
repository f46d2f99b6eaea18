#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The virtual room that AR tracking sees, by its content name.
struct Room {
    static constexpr std::string_view keyword = "room";
    static constexpr CommandTraits traits{.needsScene = false, .available = false};
    std::string name;

    static Room Parse(const CommandLine& line);
    std::string ToScript() const;
    bool operator==(const Room&) const = default;
};

}  // namespace Commands
}  // namespace Sim
