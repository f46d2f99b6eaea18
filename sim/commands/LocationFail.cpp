/*
 * Parses, writes and plays `location fail`, which sets the location service's answer to the
 * failing mode.
 */
#include "sim/commands/LocationFail.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

LocationFail LocationFail::Parse(const CommandLine& line) {
    // The form word is not counted as an argument here, so anything after `fail` is refused.
    line.RequireCount(0, 0, "");
    return LocationFail{};
}

std::string LocationFail::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

void LocationFail::Play(StepContext& step) const {
    step.GetSession().Phone().Location().SetAnswer({.mode = LocationAnswer::Mode::Fail});
}

}  // namespace Sim::Commands
