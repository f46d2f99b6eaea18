/*
 * Parses `start` with an optional scene name and passes it on to the step.
 */
#include "sim/commands/Start.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Start Start::Parse(const CommandLine& line) {
    line.RequireCount(0, 1, "[SCENE]");
    // No name stays nullopt rather than becoming the default scene, so ToScript writes plain
    // `start` again.
    return Start{line.Count() == 1 ? std::optional(line.Text(0)) : std::nullopt};
}

std::string Start::ToScript() const {
    ScriptLine script(keyword);
    if (scene) script.Word(*scene);
    return script.Text();
}

void Start::Play(StepContext& step) const { step.StartScene(scene); }

}  // namespace Sim::Commands
