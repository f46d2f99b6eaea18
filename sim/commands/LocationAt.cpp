#include "sim/commands/LocationAt.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

namespace Sim::Commands {

// `location off` and `location fail` are commands of their own; any other `location` line is a fix.
LocationAt LocationAt::Parse(const CommandLine& line) {
    if (line.Count() < 2 || line.Count() > 4) {
        const std::string got =
            line.Count() == 1 ? CommandLine::Shown(line.Text(0)) : fmt::format("{} arguments", line.Count());
        line.Fail(fmt::format("expected LAT LON [after S], off or fail, got {}", got));
    }
    LocationAt fix{line.Number<double>(0, "a latitude in degrees", -90.0, 90.0),
                   line.Number<double>(1, "a longitude in degrees", -180.0, 180.0), std::nullopt};
    if (line.Count() > 2) fix.afterSeconds = line.After(2);
    return fix;
}

std::string LocationAt::ToScript() const {
    ScriptLine script(keyword);
    script.Number(latitude).Number(longitude);
    // Written whenever given: "after 0" differs from the default delay.
    if (afterSeconds) script.Word("after").Number(*afterSeconds);
    return script.Text();
}

void LocationAt::Play(StepContext& step) const {
    step.GetSession().Phone().Location().SetAnswer(
        {LocationAnswer::Mode::On, {latitude, longitude}, afterSeconds.value_or(LocationAnswer::DefaultDelay)});
}

}  // namespace Sim::Commands
