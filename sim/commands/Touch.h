#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// A finger is on the screen at a point in pixels from the next frame on: it goes down, or moves
// there when it is down already. No frame runs; `frames` lets time pass with the finger held.
// The play window records every finger this way, frame by frame.
struct Touch {
    static constexpr std::string_view keyword = "touch";
    static constexpr CommandTraits traits{.userInput = true};
    // Ten fingers, 0 to 9; the gestures use 0, and 1 for a twist's second.
    static constexpr int MaxFinger = 9;
    int finger = 0;
    double x = 0;
    double y = 0;

    static Touch Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Touch&) const = default;
};

}  // namespace Commands
}  // namespace Sim
