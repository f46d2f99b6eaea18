/*
 * Parses, prints and plays a press of the back key, which is queued before the frame is run so
 * that this frame delivers it.
 */
#include "sim/commands/Back.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Back Back::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return Back{};
}

std::string Back::ToScript() const { return std::string(keyword); }

void Back::Play(StepContext& step) const {
    step.GetSession().PressBack();
    step.GetSession().RunFrame();
}

}  // namespace Sim::Commands
