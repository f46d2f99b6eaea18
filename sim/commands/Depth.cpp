/*
 * Parses the depth line, writes it back and passes the mode to the session's tracking as a flag.
 */
#include "sim/commands/Depth.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim {

std::string_view ToString(DepthMode mode) { return mode == DepthMode::On ? "on" : "off"; }

namespace Commands {

Depth Depth::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "on|off");
    constexpr DepthMode values[] = {DepthMode::On, DepthMode::Off};
    // Choice compares the argument with what ToString returns, and ToScript writes that same word,
    // so a written line parses back to an equal command.
    return Depth{line.Choice(0, values)};
}

std::string Depth::ToScript() const { return ScriptLine(keyword).Word(ToString(mode)).Text(); }

void Depth::Play(StepContext& step) const {
    step.GetSession().Phone().Tracking().SetDepthMeasured(mode == DepthMode::On);
}

}  // namespace Commands
}  // namespace Sim
