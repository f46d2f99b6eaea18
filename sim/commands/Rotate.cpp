/*
 * Parses `rotate ORIENTATION`, writes it back with the engine's own word for the orientation, and
 * sets it on the phone's screen when played.
 */
#include "sim/commands/Rotate.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Rotate Rotate::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "ORIENTATION");
    using Engine::ScreenOrientation;
    // The orientations offered to the script; one added to the engine must be listed here before a
    // line can choose it.
    constexpr ScreenOrientation values[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                            ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};
    return Rotate{line.Choice(0, values)};
}

std::string Rotate::ToScript() const { return ScriptLine(keyword).Word(Engine::ToString(orientation)).Text(); }

void Rotate::Play(StepContext& step) const { step.GetSession().Phone().Screen().SetOrientation(orientation); }

}  // namespace Sim::Commands
