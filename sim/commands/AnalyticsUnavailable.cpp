#include "sim/commands/AnalyticsUnavailable.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

AnalyticsUnavailable AnalyticsUnavailable::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "CODE");
    return AnalyticsUnavailable{line.Number<int>(0, "a dependency status code (0 is 'analytics ready')", 1)};
}

std::string AnalyticsUnavailable::ToScript() const {
    return ScriptLine(keyword).Word(form).Number(std::int64_t{code}).Text();
}

}  // namespace Sim::Commands
