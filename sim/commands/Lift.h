#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A finger that `touch` put down leaves the screen; the next frame reports it ended.
struct Lift {
    static constexpr std::string_view keyword = "lift";
    static constexpr CommandTraits traits{.userInput = true};
    int finger = 0;

    static Lift Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Lift&) const = default;
};

}  // namespace Commands
}  // namespace Sim
