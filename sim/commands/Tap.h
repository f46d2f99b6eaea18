#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A finger touches the centre of the target's rectangle for one frame and lifts in the next;
// the touch goes through hit testing, so whatever is on top there receives it.
struct Tap {
    static constexpr std::string_view keyword = "tap";
    static constexpr CommandTraits traits{.userInput = true, .gesture = true};
    Target target;

    static Tap Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Tap&) const = default;
};

}  // namespace Commands
}  // namespace Sim
