#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// Two fingers on a circle around the screen centre turn `degrees` (counter-clockwise positive)
// over `seconds`.
struct Twist {
    static constexpr std::string_view keyword = "twist";
    static constexpr CommandTraits traits{.spansTime = true, .userInput = true, .gesture = true};
    double degrees = 0;
    double seconds = 0;

    static Twist Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    void Play(StepContext& step) const;
    bool operator==(const Twist&) const = default;
};

}  // namespace Commands
}  // namespace Sim
