/*
 * Parses, prints and plays a one-finger drag, leaving the movement itself to the step's gesture
 * player.
 */
#include "sim/commands/Drag.h"

#include "sim/GesturePlayer.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Drag Drag::Parse(const CommandLine& line) {
    line.RequireCount(5, 5, "X1 Y1 X2 Y2 S");
    // Only the duration is bounded here; the pixels may be negative or beyond the screen, as their
    // reader sets no limits.
    return Drag{line.Real(0, "an x pixel"), line.Real(1, "a y pixel"), line.Real(2, "an x pixel"),
                line.Real(3, "a y pixel"), line.Seconds(4)};
}

std::string Drag::ToScript() const {
    return ScriptLine(keyword).Number(x1).Number(y1).Number(x2).Number(y2).Number(seconds).Text();
}

void Drag::Play(StepContext& step) const {
    step.Gestures().Drag(StepContext::Point(x1, y1), StepContext::Point(x2, y2), seconds);
}

}  // namespace Sim::Commands
