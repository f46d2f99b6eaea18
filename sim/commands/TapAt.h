#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A tap at a point in pixels, x to the right and y up from the bottom-left corner.
struct TapAt {
    static constexpr std::string_view keyword = "tap-at";
    static constexpr CommandTraits traits{.userInput = true, .gesture = true};
    double x = 0;
    double y = 0;

    static TapAt Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const TapAt&) const = default;
};

}  // namespace Commands
}  // namespace Sim
