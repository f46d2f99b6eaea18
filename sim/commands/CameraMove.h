#pragma once

#include "sim/commands/CommandTraits.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The AR camera moves to a pose (as `camera` gives it) over `seconds`.
struct CameraMove {
    static constexpr std::string_view keyword = "camera-move";
    static constexpr CommandTraits traits{.spansTime = true, .available = false};
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;
    double seconds = 0;

    static CameraMove Parse(const CommandLine& line);
    std::string ToScript() const;
    double Seconds() const { return seconds; }
    bool operator==(const CameraMove&) const = default;
};

}  // namespace Commands
}  // namespace Sim
