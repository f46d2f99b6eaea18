#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The app has asked to end.
struct ExpectQuit {
    static constexpr std::string_view keyword = "expect quit";
    static constexpr CommandTraits traits{};

    static ExpectQuit Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectQuit&) const = default;
};

}  // namespace Commands
}  // namespace Sim
