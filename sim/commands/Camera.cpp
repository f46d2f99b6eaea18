#include "sim/commands/Camera.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Camera Camera::Parse(const CommandLine& line) {
    line.RequireCount(5, 6, "X Y Z YAW PITCH [ROLL]");
    return Camera{line.Real(0, "an x in metres"),   line.Real(1, "a y in metres"),
                  line.Real(2, "a z in metres"),    line.Real(3, "a yaw in degrees"),
                  line.Real(4, "a pitch in degrees"),
                  line.Count() == 6 ? line.Real(5, "a roll in degrees") : 0.0};
}

std::string Camera::ToScript() const {
    return ScriptLine(keyword).Number(x).Number(y).Number(z).Number(yaw).Number(pitch).Number(roll).Text();
}

CameraPlacement Camera::Placement() const {
    return {{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)},
            static_cast<float>(yaw),
            static_cast<float>(pitch),
            static_cast<float>(roll)};
}

void Camera::Play(StepContext& step) const { step.GetSession().Phone().Tracking().PlaceCamera(Placement()); }

}  // namespace Sim::Commands
