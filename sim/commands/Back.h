#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The back key, delivered as the Escape key event in the next frame.
struct Back {
    static constexpr std::string_view keyword = "back";
    static constexpr CommandTraits traits{.userInput = true};

    static Back Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Back&) const = default;
};

}  // namespace Commands
}  // namespace Sim
