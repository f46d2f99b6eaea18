#include "sim/commands/ExpectAnalyticsEvent.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

#include <fmt/format.h>

namespace Sim::Commands {

ExpectAnalyticsEvent ExpectAnalyticsEvent::Parse(const CommandLine& line) {
    line.RequireCount(1, SIZE_MAX, "\"NAME\" [KEY=VALUE ...]");
    ExpectAnalyticsEvent event{line.Text(0), {}};
    for (std::size_t i = 1; i < line.Count(); ++i) {
        const std::string& word = line.Text(i);
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) {
            line.Fail(fmt::format("expected a parameter KEY=VALUE, got {}", CommandLine::Shown(word)));
        }
        event.params.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return event;
}

std::string ExpectAnalyticsEvent::ToScript() const {
    ScriptLine script(keyword);
    script.Quoted(name);
    for (const auto& [key, value] : params) script.Pair(key, value);
    return script.Text();
}

}  // namespace Sim::Commands
