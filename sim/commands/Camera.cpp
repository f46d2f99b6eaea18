/*
 * Parses, prints and plays an immediate placement of the AR camera; no frame is run here, so a
 * later step has to run one.
 */
#include "sim/commands/Camera.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Camera Camera::Parse(const CommandLine& line) {
    line.RequireCount(5, 6, "X Y Z YAW PITCH [ROLL]");
    Camera camera{CameraPose::Parse(line)};
    // With five arguments roll stays 0, and ToScript then writes that 0 as a sixth.
    if (line.Count() == 6) camera.roll = CameraPose::ParseDegrees(line, 5, "a roll in degrees");
    return camera;
}

std::string Camera::ToScript() const {
    ScriptLine script(keyword);
    return pose.AppendTo(script).Number(roll).Text();
}

void Camera::Play(StepContext& step) const { step.GetSession().Phone().Tracking().PlaceCamera(Placement()); }

}  // namespace Sim::Commands
