#pragma once

#include "sim/room/CameraPlacement.h"

#include <string_view>

namespace Sim {

class CommandLine;
class ScriptLine;

namespace Commands {

// Where a script puts the AR camera, as `camera` and `camera-move` both begin: metres, and degrees
// (positive yaw turns right, positive pitch looks down).
struct CameraPose {
    double x = 0;
    double y = 0;
    double z = 0;
    double yaw = 0;
    double pitch = 0;

    // How far a script may put the camera from the room's origin, and turn it: the tracker keeps the
    // pose in single precision, and a pose beyond it would not be a number any more.
    static constexpr double MaxMetres = 100'000;
    static constexpr double MaxDegrees = 1'000'000;

    // X Y Z YAW PITCH from argument 0 on; any further argument is left to the caller.
    static CameraPose Parse(const CommandLine& line);
    // An angle in degrees at argument `index`, within the same bounds as yaw and pitch.
    static double ParseDegrees(const CommandLine& line, std::size_t index, std::string_view what);
    ScriptLine& AppendTo(ScriptLine& script) const;
    CameraPlacement Placement(double roll) const;
    bool operator==(const CameraPose&) const = default;
};

}  // namespace Commands
}  // namespace Sim
