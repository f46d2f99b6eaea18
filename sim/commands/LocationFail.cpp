#include "sim/commands/LocationFail.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

LocationFail LocationFail::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return LocationFail{};
}

std::string LocationFail::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

}  // namespace Sim::Commands
