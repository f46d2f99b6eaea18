#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The opposite of `expect visible`; a missing object is hidden.
struct ExpectHidden {
    static constexpr std::string_view keyword = "expect hidden";
    static constexpr CommandTraits traits{};
    Target target;

    static ExpectHidden Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectHidden&) const = default;
};

}  // namespace Commands
}  // namespace Sim
