#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target's up axis (its local +y in the world) lies within `toleranceDegrees` of world up:
// it stands level, or hangs upright.
struct ExpectUpright {
    static constexpr std::string_view keyword = "expect upright";
    static constexpr CommandTraits traits{};
    Target target;
    double toleranceDegrees = 0;

    static ExpectUpright Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectUpright&) const = default;
};

}  // namespace Commands
}  // namespace Sim
