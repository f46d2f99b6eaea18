/*
 * Checks that the app opened a given link, by searching the list of opened links that the
 * simulated app host keeps. A failure says whether no link was opened or lists those that were.
 */
#include "sim/commands/ExpectLink.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/Listing.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectLink& expect, const Session& session) {
    const std::vector<std::string>& links = session.Phone().App().OpenedLinks();
    // The text must match exactly, so a trailing slash or another letter case makes a different
    // link. Order and repeats do not matter.
    if (std::find(links.begin(), links.end(), expect.url) != links.end()) return std::nullopt;
    if (links.empty()) return "no link was opened";
    return "the links opened were " + Listing(links);
}

}  // namespace

ExpectLink ExpectLink::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"URL\"");
    return ExpectLink{line.Text(0)};
}

std::string ExpectLink::ToScript() const { return ScriptLine(keyword).Quoted(url).Text(); }

void ExpectLink::Play(StepContext& step) const { step.Expect(Found(*this, step.GetSession())); }

}  // namespace Sim::Commands
