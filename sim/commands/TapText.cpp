/*
 * Parses, writes back and plays a tap on a control found by its text; the search runs when the
 * line plays.
 */
#include "sim/commands/TapText.h"

#include "engine/core/MessageText.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

namespace Sim::Commands {

TapText TapText::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"TEXT\"");
    return TapText{line.Text(0)};
}

// Quoted even when it is a single word.
std::string TapText::ToScript() const { return ScriptLine(keyword).Quoted(text).Text(); }

void TapText::Play(StepContext& step) const {
    const SceneQuery query(step.GetSession().GetScene());
    Engine::GameObject* object = query.FindControlWithText(text);
    if (!object) return step.Fail("no active control shows the text " + Engine::MessageText::Quote(text));
    // The whole script line is passed as the description of what was aimed at.
    step.TapObject(query, *object, ToScript());
}

}  // namespace Sim::Commands
