/*
 * Checks that the simulated analytics SDK was given a screen of this name. Play passes the SDK's
 * recorded calls through Found, which skips the other kinds of call and keeps the names it
 * rejects, so that a failure can list them.
 */
#include "sim/commands/ExpectAnalyticsScreen.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/Listing.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectAnalyticsScreen& expect, const SimAnalyticsSdk& sdk) {
    std::vector<std::string> screens;
    for (const AnalyticsCall& call : sdk.Calls()) {
        if (call.op != AnalyticsOp::Screen) continue;
        // One match anywhere in the record is enough, even when a later call set another screen.
        if (call.name == expect.name) return std::nullopt;
        screens.push_back(call.name);
    }
    // With no screen call to list, the SDK's own description of its state is added instead.
    if (screens.empty()) return "no screen reached the SDK; " + sdk.DescribeCheck();
    return fmt::format("not among the screens that reached the SDK: {}", Listing(screens));
}

}  // namespace

ExpectAnalyticsScreen ExpectAnalyticsScreen::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"NAME\"");
    return ExpectAnalyticsScreen{line.Text(0)};
}

std::string ExpectAnalyticsScreen::ToScript() const { return ScriptLine(keyword).Quoted(name).Text(); }

void ExpectAnalyticsScreen::Play(StepContext& step) const {
    step.Expect(Found(*this, step.GetSession().Phone().Analytics()));
}

}  // namespace Sim::Commands
