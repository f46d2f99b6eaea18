/*
 * Checks that a line of a given level and exact text is among the session's log records. Found
 * makes one pass, returns at the first full match and meanwhile collects two kinds of near miss,
 * from which it picks the most telling message.
 */
#include "sim/commands/ExpectLog.h"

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
std::optional<std::string> Found(const ExpectLog& expect, const Session& session) {
    std::vector<std::string> sameLevel;
    std::optional<Engine::LogLevel> otherLevel;
    for (const Engine::LogRecord& record : session.Logs().Records()) {
        if (record.level == expect.level && record.text == expect.text) return std::nullopt;
        if (record.level == expect.level) sameLevel.push_back(record.text);
        // A full match has already returned, so this level always differs from the expected one.
        // If the text was written at several other levels, the last one is reported.
        if (record.text == expect.text) otherLevel = record.level;
    }
    // The right text at the wrong level is the closest miss, so it goes before the list of lines
    // at the expected level.
    if (otherLevel) {
        return fmt::format("the line was written as {}, not {}", Engine::ToString(*otherLevel),
                           Engine::ToString(expect.level));
    }
    if (sameLevel.empty()) return fmt::format("no {} line was written", Engine::ToString(expect.level));
    return fmt::format("not written; the {} lines were {}", Engine::ToString(expect.level), Listing(sameLevel));
}

}  // namespace

ExpectLog ExpectLog::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "LEVEL \"TEXT\"");
    // The levels that a script may name; any other word is left for Choice to refuse.
    constexpr Engine::LogLevel values[] = {Engine::LogLevel::Info, Engine::LogLevel::Warning, Engine::LogLevel::Error};
    return ExpectLog{line.Choice(0, values), line.Text(1)};
}

std::string ExpectLog::ToScript() const {
    return ScriptLine(keyword).Word(Engine::ToString(level)).Quoted(text).Text();
}

void ExpectLog::Play(StepContext& step) const { step.Expect(Found(*this, step.GetSession())); }

}  // namespace Sim::Commands
