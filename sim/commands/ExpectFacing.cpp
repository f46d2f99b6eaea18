/*
 * Checks which way an object faces by the angle between its forward axis and a direction given in
 * the script. Parse refuses a zero direction, which Found relies on, and Play lets the step
 * resolve the target and call Found on it.
 */
#include "sim/commands/ExpectFacing.h"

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
#include <optional>

namespace Sim::Commands {

namespace {

std::optional<std::string> Found(const ExpectFacing& expect, const Engine::GameObject& object) {
    const glm::dvec3 forward = glm::normalize(glm::dvec3(object.GetTransform().Forward()));
    // Scaled first, so that a long direction does not overflow on its way to unit length.
    const glm::dvec3 given(expect.dx, expect.dy, expect.dz);
    // Dividing by the largest component keeps the squares in normalize finite: (0, 0, 1e200)
    // becomes (0, 0, 1) first.
    const glm::dvec3 wanted =
        glm::normalize(given / std::max({std::abs(given.x), std::abs(given.y), std::abs(given.z)}));
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // the comparison below would fail for a perfect match.
    const double degrees = glm::degrees(std::acos(std::clamp(glm::dot(forward, wanted), -1.0, 1.0)));
    if (degrees <= expect.toleranceDegrees) return std::nullopt;
    return fmt::format("faces ({:.3f}, {:.3f}, {:.3f}), {:.1f} degrees off", forward.x, forward.y, forward.z, degrees);
}

}  // namespace

ExpectFacing ExpectFacing::Parse(const CommandLine& line) {
    line.RequireCount(5, 5, "TARGET DX DY DZ TOL_DEG");
    ExpectFacing expect{line.TargetAt(0), line.Real(1, "a direction's x"), line.Real(2, "a direction's y"),
                        line.Real(3, "a direction's z"), line.Number<double>(4, "a tolerance in degrees", 0.0)};
    // A zero direction has no angle, and Found would divide zero by zero.
    if (expect.dx == 0 && expect.dy == 0 && expect.dz == 0) {
        line.Fail("expected a direction, got (0, 0, 0)");
    }
    return expect;
}

std::string ExpectFacing::ToScript() const {
    return ScriptLine(keyword).TargetWord(target).Number(dx).Number(dy).Number(dz).Number(toleranceDegrees).Text();
}

void ExpectFacing::Play(StepContext& step) const {
    step.ExpectOn(target, [this](const Engine::GameObject& object) { return Found(*this, object); });
}

}  // namespace Sim::Commands
