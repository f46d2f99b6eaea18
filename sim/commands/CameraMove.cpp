#include "sim/commands/CameraMove.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

CameraMove CameraMove::Parse(const CommandLine& line) {
    line.RequireCount(6, 6, "X Y Z YAW PITCH S");
    return CameraMove{line.Real(0, "an x in metres"),    line.Real(1, "a y in metres"),
                      line.Real(2, "a z in metres"),     line.Real(3, "a yaw in degrees"),
                      line.Real(4, "a pitch in degrees"), line.Seconds(5)};
}

std::string CameraMove::ToScript() const {
    return ScriptLine(keyword).Number(x).Number(y).Number(z).Number(yaw).Number(pitch).Number(seconds).Text();
}

}  // namespace Sim::Commands
