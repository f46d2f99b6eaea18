/*
 * Declares the command that runs a counted number of frames, with its parsing, script form, length
 * and playing.
 */
#pragma once

#include "sim/commands/CommandTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// This many frames run.
struct Frames {
    static constexpr std::string_view keyword = "frames";
    static constexpr CommandTraits traits{.spansTime = true};
    // The 64-bit type matches one ScriptLine::Number overload exactly; a plain int would be
    // ambiguous with the double one.
    std::int64_t count = 0;

    static Frames Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const;
    void Play(StepContext& step) const;
    bool operator==(const Frames&) const = default;
};

}  // namespace Commands
}  // namespace Sim
