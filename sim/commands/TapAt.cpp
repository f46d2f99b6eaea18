/*
 * Parses `tap-at X Y` and taps that point if it is on the screen.
 */
#include "sim/commands/TapAt.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

TapAt TapAt::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "X Y");
    return TapAt{line.Real(0, "an x pixel"), line.Real(1, "a y pixel")};
}

std::string TapAt::ToScript() const { return ScriptLine(keyword).Number(x).Number(y).Text(); }

void TapAt::Play(StepContext& step) const {
    // OnScreen has already failed the line when it returns false, so no else is needed.
    if (step.OnScreen(x, y)) step.Tap(StepContext::Point(x, y), ToScript());
}

}  // namespace Sim::Commands
