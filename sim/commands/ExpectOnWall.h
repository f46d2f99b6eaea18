#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target hangs on a wall of the room as it truly is, not as tracking sees it: its origin lies
// within `tolerance` metres of the nearest wall it is over (a surface of the room within 2 degrees
// of upright, drawn or not), and its forward axis points straight into that wall within
// `toleranceDegrees`, as a hung set's back faces the wall.
struct ExpectOnWall {
    static constexpr std::string_view keyword = "expect on-wall";
    static constexpr CommandTraits traits{};
    Target target;
    double tolerance = 0;
    double toleranceDegrees = 0;

    static ExpectOnWall Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectOnWall&) const = default;
};

}  // namespace Commands
}  // namespace Sim
