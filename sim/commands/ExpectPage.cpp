/*
 * Checks the class name of the page on top of the app's root navigator. It needs no session: Found
 * asks AppProbe for the current top page, so the answer holds for the moment the step plays.
 */
#include "sim/commands/ExpectPage.h"

#include "sim/AppProbe.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <optional>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectPage& expect) {
    const AppProbe::TopPage top = AppProbe::Top();
    // Only Shown goes on to the comparison; the other states return their own message, since there
    // is no page whose class could be named.
    switch (top.state) {
        case AppProbe::Page::NoApplication: return "no page framework application is running";
        case AppProbe::Page::NoPage: return "the root navigator has no page";
        case AppProbe::Page::Shown: break;
    }
    // The whole name must match, letter case included.
    if (top.className == expect.pageClass) return std::nullopt;
    return fmt::format("the top page is {}", top.className);
}

}  // namespace

ExpectPage ExpectPage::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "CLASS");
    return ExpectPage{line.Text(0)};
}

std::string ExpectPage::ToScript() const { return ScriptLine(keyword).Word(pageClass).Text(); }

void ExpectPage::Play(StepContext& step) const { step.Expect(Found(*this)); }

}  // namespace Sim::Commands
