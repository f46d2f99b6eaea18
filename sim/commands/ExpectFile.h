#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The app wrote this file in its data folder during the run (a new file, or one it wrote again).
// A name alone: a path with a folder is refused.
struct ExpectFile {
    static constexpr std::string_view keyword = "expect file";
    static constexpr CommandTraits traits{};
    std::string name;

    static ExpectFile Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectFile&) const = default;
};

}  // namespace Commands
}  // namespace Sim
