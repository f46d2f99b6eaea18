/*
 * Converts a twist between its script line and its value and plays it through the step's gestures;
 * ToScript writes degrees before seconds because Parse reads them by position.
 */
#include "sim/commands/Twist.h"

#include "sim/GesturePlayer.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Twist Twist::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "DEG S");
    return Twist{line.Real(0, "an angle in degrees"), line.Seconds(1)};
}

std::string Twist::ToScript() const { return ScriptLine(keyword).Number(degrees).Number(seconds).Text(); }

void Twist::Play(StepContext& step) const { step.Gestures().Twist(degrees, seconds); }

}  // namespace Sim::Commands
