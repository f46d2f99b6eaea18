/*
 * Measures the angle between the target's up axis and world up, and passes when it is at most the
 * tolerance. Turning the target about the vertical does not change the result, since only the up
 * axis is read.
 */
#include "sim/commands/ExpectUpright.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim::Commands {

ExpectUpright ExpectUpright::Parse(const CommandLine& line) {
    line.RequireCount(2, 2, "TARGET TOL_DEG");
    return ExpectUpright{line.TargetAt(0), line.Number<double>(1, "a tolerance in degrees", 0.0)};
}

std::string ExpectUpright::ToScript() const {
    return ScriptLine(keyword).TargetWord(target).Number(toleranceDegrees).Text();
}

void ExpectUpright::Play(StepContext& step) const {
    step.ExpectOn(target, [this](const Engine::GameObject& object) -> std::optional<std::string> {
        const glm::dvec3 up = glm::normalize(glm::dvec3(object.GetTransform().Up()));
        // For a unit vector, y is the cosine of the angle to world up: a y of 0.866 gives about 30
        // degrees, and -1, upside down, gives 180. The clamp keeps rounding from taking acos out
        // of its range, where it gives NaN.
        const double degrees = glm::degrees(std::acos(std::clamp(up.y, -1.0, 1.0)));
        if (degrees <= toleranceDegrees) return std::nullopt;
        return fmt::format("its up is ({:.3f}, {:.3f}, {:.3f}), {:.2f} degrees off upright", up.x, up.y, up.z, degrees);
    });
}

}  // namespace Sim::Commands
