#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/commands/Target.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The room hides `fraction` (within 0.05) of the target's picture on the screen: of the pixels its
// visible meshes and those of its active descendants cover, as the camera drawn over the camera
// picture sees them, the share the room in front of them hides (OcclusionShare). Without a
// fraction, the room hides more than 0.05 of it.
struct ExpectOccluded {
    static constexpr std::string_view keyword = "expect occluded";
    static constexpr CommandTraits traits{};
    static constexpr double Tolerance = 0.05;
    Target target;
    std::optional<double> fraction;

    static ExpectOccluded Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    bool operator==(const ExpectOccluded&) const = default;
};

}  // namespace Commands
}  // namespace Sim
