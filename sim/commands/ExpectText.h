#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target's text (on it, else its first active text descendant) reads `text`.
struct ExpectText {
    static constexpr std::string_view keyword = "expect text";
    static constexpr CommandTraits traits{};
    Target target;
    std::string text;

    static ExpectText Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectText&) const = default;
};

}  // namespace Commands
}  // namespace Sim
