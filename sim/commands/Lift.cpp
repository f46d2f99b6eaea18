/*
 * Parses `lift FINGER` within the finger range that Touch defines, and releases that finger on the
 * simulated phone when played.
 */
#include "sim/commands/Lift.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"
#include "sim/commands/Touch.h"

#include <fmt/format.h>

namespace Sim::Commands {

Lift Lift::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "FINGER");
    return Lift{line.Number<int>(0, "a finger", 0, Touch::MaxFinger)};
}

// The widening picks the integer overload of Number; an int alone would be ambiguous between int64
// and double.
std::string Lift::ToScript() const { return ScriptLine(keyword).Number(std::int64_t{finger}).Text(); }

void Lift::Play(StepContext& step) const {
    SimTouches& touches = step.GetSession().Phone().Touches();
    if (!touches.IsDown(finger)) return step.Fail(fmt::format("finger {} is not on the screen", finger));
    touches.Release(finger);
}

}  // namespace Sim::Commands
