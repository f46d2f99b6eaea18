/*
 * Compares the text found for the target with the script's text. Play has the step run Found on
 * the target's object, which answers nullopt on a match and otherwise says what it read.
 */
#include "sim/commands/ExpectText.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageText.h"
#include "sim/SceneQuery.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <optional>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectText& expect, const Engine::GameObject& object) {
    const std::string* text = SceneQuery::TextOf(object);
    // No text at all fails whatever the script expects; an active text that is empty goes on to
    // the comparison.
    if (!text) return fmt::format("{} has no active text on it or beneath it", object.Path());
    // The whole text must match, including case and spaces.
    if (*text == expect.text) return std::nullopt;
    return "reads " + Engine::MessageText::Quote(*text);
}

}  // namespace

ExpectText ExpectText::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "TARGET \"TEXT\"");
    return ExpectText{line.TargetAt(0), line.Text(1)};
}

std::string ExpectText::ToScript() const { return ScriptLine(keyword).TargetWord(target).Quoted(text).Text(); }

void ExpectText::Play(StepContext& step) const {
    step.ExpectOn(target, [this](const Engine::GameObject& object) { return Found(*this, object); });
}

}  // namespace Sim::Commands
