#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// Taps the first active control whose own or descendant text reads `text`.
struct TapText {
    static constexpr std::string_view keyword = "tap-text";
    static constexpr CommandTraits traits{.userInput = true, .gesture = true};
    std::string text;

    static TapText Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const TapText&) const = default;
};

}  // namespace Commands
}  // namespace Sim
