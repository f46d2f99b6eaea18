#include "sim/commands/Room.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

Room Room::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "NAME");
    return Room{line.FileName(0)};
}

std::string Room::ToScript() const { return ScriptLine(keyword).Word(name).Text(); }

}  // namespace Sim::Commands
