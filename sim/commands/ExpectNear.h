#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target's world position is within `tolerance` metres of (x, y, z).
struct ExpectNear {
    static constexpr std::string_view keyword = "expect near";
    static constexpr CommandTraits traits{};
    Target target;
    double x = 0;
    double y = 0;
    double z = 0;
    double tolerance = 0;

    static ExpectNear Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectNear&) const = default;
};

}  // namespace Commands
}  // namespace Sim
