#pragma once

#include "sim/commands/CameraPose.h"
#include "sim/commands/CommandTraits.h"
#include "sim/room/CameraPlacement.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The AR camera's pose, and its roll in degrees. The app sees it from the next frame on.
struct Camera {
    static constexpr std::string_view keyword = "camera";
    static constexpr CommandTraits traits{.needsScene = false};
    CameraPose pose;
    double roll = 0;

    static Camera Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    CameraPlacement Placement() const { return pose.Placement(roll); }
    bool operator==(const Camera&) const = default;
};

}  // namespace Commands
}  // namespace Sim
