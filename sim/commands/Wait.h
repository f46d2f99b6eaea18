#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// Game time passes: as many frames as make at least `seconds`.
struct Wait {
    static constexpr std::string_view keyword = "wait";
    static constexpr CommandTraits traits{.spansTime = true};
    double seconds = 0;

    static Wait Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    void Play(StepContext& step) const;
    bool operator==(const Wait&) const = default;
};

}  // namespace Commands
}  // namespace Sim
