#include "sim/commands/Camera.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

namespace {

double Metres(const CommandLine& line, std::size_t i, std::string_view what) {
    return line.Number<double>(i, what, -Camera::MaxMetres, Camera::MaxMetres);
}

double Degrees(const CommandLine& line, std::size_t i, std::string_view what) {
    return line.Number<double>(i, what, -Camera::MaxDegrees, Camera::MaxDegrees);
}

}  // namespace

Camera Camera::ParsePose(const CommandLine& line) {
    return Camera{Metres(line, 0, "an x in metres"),      Metres(line, 1, "a y in metres"),
                  Metres(line, 2, "a z in metres"),       Degrees(line, 3, "a yaw in degrees"),
                  Degrees(line, 4, "a pitch in degrees"), 0.0};
}

Camera Camera::Parse(const CommandLine& line) {
    line.RequireCount(5, 6, "X Y Z YAW PITCH [ROLL]");
    Camera camera = ParsePose(line);
    if (line.Count() == 6) camera.roll = Degrees(line, 5, "a roll in degrees");
    return camera;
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
