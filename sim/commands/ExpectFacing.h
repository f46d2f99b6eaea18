#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target's forward axis (its local +z in the world) points along (dx, dy, dz), a direction
// of any length but zero, within `toleranceDegrees`.
struct ExpectFacing {
    static constexpr std::string_view keyword = "expect facing";
    static constexpr CommandTraits traits{};
    Target target;
    double dx = 0;
    double dy = 0;
    double dz = 1;
    double toleranceDegrees = 0;

    static ExpectFacing Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectFacing&) const = default;
};

}  // namespace Commands
}  // namespace Sim
