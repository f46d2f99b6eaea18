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

    // How far a script may put the camera from the room's origin, and turn it: the tracker keeps the
    // pose in single precision, and a pose beyond it would not be a number any more.
    static constexpr double MaxMetres = 100'000;
    static constexpr double MaxDegrees = 1'000'000;
    // X Y Z YAW PITCH from argument 0 on, as camera and camera-move both begin; roll and any
    // further argument are left to the caller.
    static Camera ParsePose(const CommandLine& line);

    static Camera Parse(const CommandLine& line);
    std::string ToScript() const;
    void Play(StepContext& step) const;
    CameraPlacement Placement() const;
    bool operator==(const Camera&) const = default;
};

}  // namespace Commands
}  // namespace Sim
