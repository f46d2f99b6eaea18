#pragma once

#include "sim/commands/CameraPose.h"
#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The AR camera moves to a pose (as `camera` reads it, the roll kept) over `seconds`: in equal
// steps, one a frame (at least one), each angle turning the shorter way round.
struct CameraMove {
    static constexpr std::string_view keyword = "camera-move";
    static constexpr CommandTraits traits{.spansTime = true};
    CameraPose pose;
    double seconds = 0;

    static CameraMove Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    void Play(StepContext& step) const;
    bool operator==(const CameraMove&) const = default;
};

}  // namespace Commands
}  // namespace Sim
