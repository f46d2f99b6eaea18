/*
 * Parses, prints and plays the line that makes the analytics check fail: the empty optional stands
 * where its sibling commands put a status, and the default delay sets the moment.
 */
#include "sim/commands/AnalyticsFail.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

AnalyticsFail AnalyticsFail::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return AnalyticsFail{};
}

std::string AnalyticsFail::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

void AnalyticsFail::Play(StepContext& step) const {
    step.GetSession().Phone().Analytics().SetAnswer({std::nullopt, AnalyticsAnswer::DefaultDelay});
}

}  // namespace Sim::Commands
