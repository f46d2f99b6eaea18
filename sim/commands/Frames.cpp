/*
 * Turns a `frames N` line into a count, writes it back as script, and plays it by having the
 * session run that many frames.
 */
#include "sim/commands/Frames.h"

#include "engine/core/FrameLoop.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

namespace Sim::Commands {

Frames Frames::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "N");
    return Frames{line.FrameCount(0)};
}

std::string Frames::ToScript() const { return ScriptLine(keyword).Number(count).Text(); }

// Derived from the fixed default frame time, not from a clock, so the same count gives the same
// length.
double Frames::Seconds() const { return static_cast<double>(count) * Engine::FrameLoop::DefaultFrameTime; }

void Frames::Play(StepContext& step) const { step.GetSession().RunFrames(count); }

}  // namespace Sim::Commands
