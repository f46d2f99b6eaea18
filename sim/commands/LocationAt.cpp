#include "sim/commands/LocationAt.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

#include <fmt/format.h>

namespace Sim::Commands {

// `location off` and `location fail` are commands of their own; any other `location` line is a fix.
LocationAt LocationAt::Parse(const CommandLine& line) {
    if (line.Count() < 2 || line.Count() > 4) {
        const std::string got =
            line.Count() == 1 ? CommandLine::Shown(line.Text(0)) : fmt::format("{} arguments", line.Count());
        line.Fail(fmt::format("expected LAT LON [after S], off or fail, got {}", got));
    }
    return LocationAt{line.Number<double>(0, "a latitude in degrees", -90.0, 90.0),
                      line.Number<double>(1, "a longitude in degrees", -180.0, 180.0), line.After(2)};
}

std::string LocationAt::ToScript() const {
    return ScriptLine(keyword).Number(latitude).Number(longitude).After(afterSeconds).Text();
}

}  // namespace Sim::Commands
