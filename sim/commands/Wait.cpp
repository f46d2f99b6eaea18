/*
 * Turns a script line with exactly one argument into a wait and back, and plays it by running the
 * session for that many seconds.
 */
#include "sim/commands/Wait.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Wait Wait::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "S");
    return Wait{line.Seconds(0)};
}

std::string Wait::ToScript() const { return ScriptLine(keyword).Number(seconds).Text(); }

void Wait::Play(StepContext& step) const { step.GetSession().RunFor(seconds); }

}  // namespace Sim::Commands
