#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// AR tracking's light estimate for this frame gives an overall brightness within 0.02 of this.
struct ExpectLight {
    static constexpr std::string_view keyword = "expect light";
    static constexpr CommandTraits traits{};
    static constexpr double Tolerance = 0.02;
    double brightness = 0;

    static ExpectLight Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectLight&) const = default;
};

}  // namespace Commands
}  // namespace Sim
