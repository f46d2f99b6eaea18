/*
 * Parses, writes back and plays the line that puts a finger down or moves it, through the phone's
 * SimTouches.
 */
#include "sim/commands/Touch.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

namespace Sim::Commands {

Touch Touch::Parse(const CommandLine& line) {
    line.RequireCount(3, 3, "FINGER X Y");
    return Touch{line.Number<int>(0, "a finger", 0, MaxFinger), line.Real(1, "an x pixel"), line.Real(2, "a y pixel")};
}

std::string Touch::ToScript() const {
    // The finger is widened because a plain int would be ambiguous between the double and
    // std::int64_t overloads.
    return ScriptLine(keyword).Number(std::int64_t{finger}).Number(x).Number(y).Text();
}

void Touch::Play(StepContext& step) const {
    SimTouches& touches = step.GetSession().Phone().Touches();
    if (touches.IsLifting(finger)) {
        return step.Fail(fmt::format(
            "finger {} was lifted and no frame has reported its end yet; it can touch again after that", finger));
    }
    // OnScreen fails the line itself, so an outside point needs no else branch.
    if (step.OnScreen(x, y)) touches.Press(finger, StepContext::Point(x, y));
}

}  // namespace Sim::Commands
