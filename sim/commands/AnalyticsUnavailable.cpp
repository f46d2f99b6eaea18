/*
 * Parses, prints and plays the line that makes the analytics check answer with a chosen status
 * code, after the default delay.
 */
#include "sim/commands/AnalyticsUnavailable.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

AnalyticsUnavailable AnalyticsUnavailable::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "CODE");
    // The cast in Play relies on this range; 0 is refused because that answer belongs to the ready
    // command.
    return AnalyticsUnavailable{line.Number<int>(0, "a dependency status code (0 is 'analytics ready')", 1, 7)};
}

std::string AnalyticsUnavailable::ToScript() const {
    return ScriptLine(keyword).Word(form).Number(std::int64_t{code}).Text();
}

void AnalyticsUnavailable::Play(StepContext& step) const {
    step.GetSession().Phone().Analytics().SetAnswer(
        {static_cast<Engine::DependencyStatus>(code), AnalyticsAnswer::DefaultDelay});
}

}  // namespace Sim::Commands
