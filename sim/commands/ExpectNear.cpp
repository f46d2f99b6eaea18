/*
 * Passes when the target's position is no farther from the script's point than the tolerance. Play
 * gives the step a check to run on the target's object, and that check answers nullopt when the
 * expectation holds, else a text with the position and distance found.
 */
#include "sim/commands/ExpectNear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutSystem.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <optional>

namespace Sim::Commands {

namespace {

std::optional<std::string> Found(const ExpectNear& expect, const Engine::GameObject& object) {
    // A UI object's world is the screen: its position and the distance count pixels, laid out as drawn.
    const bool onScreen = object.GetRectTransform() != nullptr;
    // This must come before the position is read, or a UI object could be measured where an
    // earlier layout left it.
    if (onScreen && object.GetScene()) Engine::UI::LayoutSystem::Apply(*object.GetScene());
    const glm::vec3 position = object.GetTransform().Position();
    const glm::dvec3 wanted(expect.x, expect.y, expect.z);
    // A straight line through all three axes: 0.3 off in x and 0.4 off in z is 0.5 away, which a
    // tolerance of 0.6 accepts and 0.4 refuses.
    const double distance = glm::length(glm::dvec3(position) - wanted);
    if (distance <= expect.tolerance) return std::nullopt;
    return fmt::format("is at ({:.3f}, {:.3f}, {:.3f}), {:.3f} {} away", position.x, position.y, position.z, distance,
                       onScreen ? "px" : "m");
}

}  // namespace

ExpectNear ExpectNear::Parse(const CommandLine& line) {
    line.RequireCount(5, 5, "TARGET X Y Z TOL");
    return ExpectNear{line.TargetAt(0), line.Real(1, "an x in metres"), line.Real(2, "a y in metres"),
                      line.Real(3, "a z in metres"), line.Number<double>(4, "a tolerance in metres", 0.0)};
}

std::string ExpectNear::ToScript() const {
    return ScriptLine(keyword).TargetWord(target).Number(x).Number(y).Number(z).Number(tolerance).Text();
}

void ExpectNear::Play(StepContext& step) const {
    step.ExpectOn(target, [this](const Engine::GameObject& object) { return Found(*this, object); });
}

}  // namespace Sim::Commands
