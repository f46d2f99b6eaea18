/*
 * Checks that a named event with given parameters is among the calls recorded by the simulated
 * analytics SDK. Parse turns the command's words into a name and ordered key/value pairs, ToScript
 * writes them back as a command, and Play hands Found's answer to the step. Found scans the calls
 * once and stops at the first full match; failing that, it reports the nearest miss it gathered on
 * the way.
 */
#include "sim/commands/ExpectAnalyticsEvent.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/Listing.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <variant>

namespace Sim::Commands {

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// The SDK takes an event's parameters as text only.
const std::string& TextOf(const TraceValue& value) { return std::get<std::string>(value.Value()); }

bool SameParams(const TraceParams& sent, const Params& expected) {
    // The four-iterator form of std::equal also compares lengths, so a missing or extra parameter
    // fails, as does the same set in another order.
    return std::equal(sent.begin(), sent.end(), expected.begin(), expected.end(), [](const auto& a, const auto& b) {
        return a.first == b.first && a.second == TraceValue(b.second);
    });
}

// The parameters as a script writes them: [modelName="Vantora Nova" size=75], [] for none.
std::string Written(const TraceParams& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty()) text += ' ';
        text += ScriptLine::PairOf(key, TextOf(value));
    }
    return "[" + text + "]";
}

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectAnalyticsEvent& expect, const SimAnalyticsSdk& sdk) {
    std::vector<std::string> otherNames;
    std::vector<std::string> otherParams;  // of the events of this name, each once
    for (const AnalyticsCall& call : sdk.Calls()) {
        if (call.op != AnalyticsOp::Event) continue;
        if (call.name != expect.name) {
            otherNames.push_back(call.name);
        } else if (SameParams(call.params, expect.params)) {
            return std::nullopt;
        } else if (std::find(otherParams.begin(), otherParams.end(), Written(call.params)) == otherParams.end()) {
            otherParams.push_back(Written(call.params));
        }
    }
    // Events of the right name tell the reader more than other names do, so they are reported
    // first and otherNames is then left out.
    if (!otherParams.empty()) {
        return fmt::format("it reached the SDK only with other parameters: {}", fmt::join(otherParams, ", "));
    }
    if (otherNames.empty()) return "no event reached the SDK; " + sdk.DescribeCheck();
    return fmt::format("not among the events that reached the SDK: {}", Listing(otherNames));
}

}  // namespace

ExpectAnalyticsEvent ExpectAnalyticsEvent::Parse(const CommandLine& line) {
    line.RequireCount(1, SIZE_MAX, "\"NAME\" [KEY=VALUE ...]");
    ExpectAnalyticsEvent event{line.Text(0), {}};
    for (std::size_t i = 1; i < line.Count(); ++i) {
        const std::string& word = line.Text(i);
        const std::size_t equals = word.find('=');
        // The first '=' splits the word: "a=b=c" gives key "a" and value "b=c", and "size=" gives
        // an empty value. A word without '=' or with nothing before it is refused.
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

void ExpectAnalyticsEvent::Play(StepContext& step) const {
    step.Expect(Found(*this, step.GetSession().Phone().Analytics()));
}

}  // namespace Sim::Commands
