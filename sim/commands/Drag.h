#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// One finger moved in a straight line from (x1, y1) to (x2, y2), in pixels, over `seconds`.
struct Drag {
    static constexpr std::string_view keyword = "drag";
    static constexpr CommandTraits traits{.spansTime = true, .userInput = true, .gesture = true};
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double seconds = 0;

    static Drag Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    void Play(StepContext& step) const;
    bool operator==(const Drag&) const = default;
};

}  // namespace Commands
}  // namespace Sim
