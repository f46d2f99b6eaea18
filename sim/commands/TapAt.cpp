#include "sim/commands/TapAt.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

namespace Sim::Commands {

TapAt TapAt::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "X Y");
    return TapAt{line.Real(0, "an x pixel"), line.Real(1, "a y pixel")};
}

std::string TapAt::ToScript() const { return ScriptLine(keyword).Number(x).Number(y).Text(); }

// A point off the screen would touch nothing and pass unnoticed.
void TapAt::Play(StepContext& step) const {
    const SimScreen& screen = step.GetSession().Phone().Screen();
    if (x < 0 || y < 0 || x >= screen.Width() || y >= screen.Height()) {
        return step.Fail(fmt::format("({}, {}) is outside the {}x{} screen", x, y, screen.Width(), screen.Height()));
    }
    step.Tap(StepContext::Point(x, y), ToScript());
}

}  // namespace Sim::Commands
