#include "sim/commands/ExpectAnalyticsScreen.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

ExpectAnalyticsScreen ExpectAnalyticsScreen::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"NAME\"");
    return ExpectAnalyticsScreen{line.Text(0)};
}

std::string ExpectAnalyticsScreen::ToScript() const { return ScriptLine(keyword).Quoted(name).Text(); }

}  // namespace Sim::Commands
