#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

enum class DepthMode { On, Off };
std::string_view ToString(DepthMode mode);

namespace Commands {

// Whether the phone measures depth: off, AR tracking gives no depth image, as on a phone without
// a depth sensor. On unless a script says otherwise.
struct Depth {
    static constexpr std::string_view keyword = "depth";
    static constexpr CommandTraits traits{.needsScene = false};
    DepthMode mode = DepthMode::On;

    static Depth Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const Depth&) const = default;
};

}  // namespace Commands
}  // namespace Sim
