/*
 * Compares the brightness in AR tracking's light estimate with the script's number. The step is
 * told nullopt when they agree, else a text saying what was found.
 */
#include "sim/commands/ExpectLight.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace Sim::Commands {

ExpectLight ExpectLight::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "BRIGHTNESS");
    return ExpectLight{line.Number<double>(0, "a brightness", 0.0)};
}

std::string ExpectLight::ToScript() const { return ScriptLine(keyword).Number(brightness).Text(); }

void ExpectLight::Play(StepContext& step) const {
    const std::optional<Engine::LightEstimate> light = step.GetSession().Phone().Tracking().LightEstimate();
    // Without an estimate there is no number to compare, so even an expected brightness of 0 fails
    // here.
    if (!light) return step.Expect("there is no light estimate: no AR session runs");
    // For `expect light 0.5`, an estimate of 0.515 holds and 0.53 fails.
    if (std::abs(light->brightness - brightness) <= Tolerance) return step.Expect(std::nullopt);
    step.Expect(fmt::format("the light estimate's brightness is {:.3f}", light->brightness));
}

}  // namespace Sim::Commands
