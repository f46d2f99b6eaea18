/*
 * Parses, writes and plays `location off`, which sets the location service's answer to the
 * switched-off mode.
 */
#include "sim/commands/LocationOff.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

LocationOff LocationOff::Parse(const CommandLine& line) {
    // Zero arguments means nothing may follow `off`, as that word itself is not counted.
    line.RequireCount(0, 0, "");
    return LocationOff{};
}

std::string LocationOff::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

void LocationOff::Play(StepContext& step) const {
    step.GetSession().Phone().Location().SetAnswer({.mode = LocationAnswer::Mode::Off});
}

}  // namespace Sim::Commands
