#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The virtual room that AR tracking sees from now on, content/rooms/NAME.json; a room that cannot
// be loaded refuses the line.
struct Room {
    static constexpr std::string_view keyword = "room";
    static constexpr CommandTraits traits{.needsScene = false};
    std::string name;

    static Room Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Room&) const = default;
};

}  // namespace Commands
}  // namespace Sim
