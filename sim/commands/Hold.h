#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// One finger held still at a point in pixels for `seconds`.
struct Hold {
    static constexpr std::string_view keyword = "hold";
    static constexpr CommandTraits traits{.spansTime = true, .userInput = true, .gesture = true};
    double x = 0;
    double y = 0;
    double seconds = 0;

    static Hold Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    void Play(StepContext& step) const;
    bool operator==(const Hold&) const = default;
};

}  // namespace Commands
}  // namespace Sim
