/*
 * Parses, writes back and plays the two tracking lines, which switch the phone's AR tracking
 * between a seeded noisy mode and the exact one. Both go through SetMode, so the later line wins.
 */
#include "sim/commands/Tracking.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <limits>

namespace Sim::Commands {

TrackingPhone TrackingPhone::Parse(const CommandLine& line) {
    line.RequireCount(0, 2, "[seed N]");
    if (line.Count() == 0) return TrackingPhone{};
    if (line.Text(0) != "seed") line.Fail("expected seed, got " + CommandLine::Shown(line.Text(0)));
    if (line.Count() == 1) line.Fail("expected a seed after seed");
    return TrackingPhone{line.Number<std::int64_t>(1, "a seed", 0)};
}

// The seed is written even when it was left out, so a bare "tracking phone" comes back as
// "tracking phone seed 1".
std::string TrackingPhone::ToScript() const { return ScriptLine(keyword).Word(form).Word("seed").Number(seed).Text(); }

void TrackingPhone::Play(StepContext& step) const {
    step.GetSession().Phone().Tracking().SetMode({.phone = true, .seed = static_cast<std::uint64_t>(seed)});
}

TrackingExact TrackingExact::Parse(const CommandLine& line) {
    line.RequireCount(0, 0, "");
    return TrackingExact{};
}

std::string TrackingExact::ToScript() const { return ScriptLine(keyword).Word(form).Text(); }

// Exact tracking is the mode's default value, so changing those defaults would change this
// command.
void TrackingExact::Play(StepContext& step) const { step.GetSession().Phone().Tracking().SetMode({}); }

}  // namespace Sim::Commands
