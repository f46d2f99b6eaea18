#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The visible meshes of the target and its active descendants measure `width` by `height` metres,
// each within `tolerance`: their extent in the world along the target's own right and up axes, so
// a set turned on the floor still measures its own width.
struct ExpectSize {
    static constexpr std::string_view keyword = "expect size";
    static constexpr CommandTraits traits{};
    Target target;
    double width = 0;
    double height = 0;
    double tolerance = 0;

    static ExpectSize Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectSize&) const = default;
};

}  // namespace Commands
}  // namespace Sim
