/*
 * Parses, prints and plays the line that sets a successful analytics answer and its delay.
 */
#include "sim/commands/AnalyticsReady.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

AnalyticsReady AnalyticsReady::Parse(const CommandLine& line) {
    // The count alone would let a lone "after" through; After refuses it, and gives 0 for no
    // arguments.
    line.RequireCount(0, 2, "[after S]");
    return AnalyticsReady{line.After(0)};
}

std::string AnalyticsReady::ToScript() const { return ScriptLine(keyword).Word(form).After(afterSeconds).Text(); }

void AnalyticsReady::Play(StepContext& step) const {
    step.GetSession().Phone().Analytics().SetAnswer({Engine::DependencyStatus::Available, afterSeconds});
}

}  // namespace Sim::Commands
