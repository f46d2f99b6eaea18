#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The target is active in the hierarchy and not faded to alpha 0.
struct ExpectVisible {
    static constexpr std::string_view keyword = "expect visible";
    static constexpr CommandTraits traits{};
    Target target;

    static ExpectVisible Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectVisible&) const = default;
};

}  // namespace Commands
}  // namespace Sim
