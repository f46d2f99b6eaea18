/*
 * Checks that a target can be seen, using the same SceneQuery::IsVisible test as the hidden check.
 * Found needs nothing from the command beyond the resolved object, so Play passes it to the step
 * directly, without a lambda.
 */
#include "sim/commands/ExpectVisible.h"

#include "engine/core/GameObject.h"
#include "sim/SceneQuery.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <optional>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const Engine::GameObject& object) {
    if (SceneQuery::IsVisible(object)) return std::nullopt;
    // Asked only once the object is known not to be visible, to choose the message; what remains
    // is reported as a fade.
    if (SceneQuery::GraphicsOff(object)) return fmt::format("{} draws nothing: its graphics are off", object.Path());
    return fmt::format("{} is faded out (alpha 0)", object.Path());
}

}  // namespace

ExpectVisible ExpectVisible::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return ExpectVisible{line.TargetAt(0)};
}

std::string ExpectVisible::ToScript() const { return ScriptLine(keyword).TargetWord(target).Text(); }

void ExpectVisible::Play(StepContext& step) const { step.ExpectOn(target, Found); }

}  // namespace Sim::Commands
