#pragma once

#include "sim/commands/CommandTraits.h"
#include "sim/room/CameraPlacement.h"

#include <string>
#include <string_view>

namespace Sim {

class CommandLine;

namespace Commands {

// The AR camera's pose: metres, and degrees (positive yaw turns right, positive pitch looks down).
// The app sees it from the next frame on.
struct Camera {
    static constexpr std::string_view keyword = "camera";
    static constexpr CommandTraits traits{.needsScene = false};
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;
    double roll = 0;

    static Camera Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    CameraPlacement Placement() const;
    bool operator==(const Camera&) const = default;
};

}  // namespace Commands
}  // namespace Sim
