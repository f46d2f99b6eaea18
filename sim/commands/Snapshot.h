#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// Draws the current frame and writes it as a PNG file; `file` is relative to the run's output
// folder and ends in .png.
struct Snapshot {
    static constexpr std::string_view keyword = "snapshot";
    static constexpr CommandTraits traits{};
    std::string file;

    static Snapshot Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Snapshot&) const = default;
};

}  // namespace Commands
}  // namespace Sim
