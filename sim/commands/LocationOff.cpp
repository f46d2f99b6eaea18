#include "sim/commands/LocationOff.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

LocationOff LocationOff::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return LocationOff{};
}

std::string LocationOff::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

}  // namespace Sim::Commands
