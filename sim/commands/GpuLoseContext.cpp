/*
 * Tells the renderer's backend to lose its device objects when the step plays. The command carries
 * no values, so Parse only refuses arguments and ToScript writes fixed words.
 */
#include "sim/commands/GpuLoseContext.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

GpuLoseContext GpuLoseContext::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return GpuLoseContext{};
}

std::string GpuLoseContext::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

void GpuLoseContext::Play(StepContext& step) const {
    step.GetSession().Renderer().Renderer().Backend().LoseDeviceObjects();
}

}  // namespace Sim::Commands
