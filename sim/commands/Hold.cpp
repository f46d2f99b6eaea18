/*
 * Parses `hold X Y S`, writes it back in that argument order, and hands the press to the gesture
 * player.
 */
#include "sim/commands/Hold.h"

#include "sim/GesturePlayer.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Hold Hold::Parse(const CommandLine& line) {
    line.RequireCount(3, 3, "X Y S");
    return Hold{line.Real(0, "an x pixel"), line.Real(1, "a y pixel"), line.Seconds(2)};
}

std::string Hold::ToScript() const { return ScriptLine(keyword).Number(x).Number(y).Number(seconds).Text(); }

// The point is narrowed to float for the touch screen, while the duration stays a double.
void Hold::Play(StepContext& step) const { step.Gestures().Hold(StepContext::Point(x, y), seconds); }

}  // namespace Sim::Commands
