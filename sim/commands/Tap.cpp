/*
 * Parses `tap TARGET`, finds the object in the current scene when played, and leaves the
 * visibility checks and the touch to StepContext::TapObject.
 */
#include "sim/commands/Tap.h"

#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Tap Tap::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return Tap{line.TargetAt(0)};
}

std::string Tap::ToScript() const { return ScriptLine(keyword).TargetWord(target).Text(); }

void Tap::Play(StepContext& step) const {
    const SceneQuery query(step.GetSession().GetScene());
    // Looked up at play time, since the scene may have changed since parsing.
    Engine::GameObject* object = query.Find(target);
    if (!object) return step.Fail(query.Missing(target));
    step.TapObject(query, *object, ToString(target));
}

}  // namespace Sim::Commands
