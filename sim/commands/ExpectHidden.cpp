/*
 * Checks that a target is not visible, whether it is missing from the scene or present but not
 * shown. Play gives Found the whole session, because the lookup itself is part of the check.
 */
#include "sim/commands/ExpectHidden.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <optional>

namespace Sim::Commands {

namespace {

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const ExpectHidden& expect, const Session& session) {
    const SceneQuery query(session.GetScene());
    const Engine::GameObject* object = query.Find(expect.target);
    // A lookup that finds nothing passes, so this step alone does not prove that the target's name
    // is right; the null test must also come before the dereference.
    if (!object || !SceneQuery::IsVisible(*object)) return std::nullopt;
    return fmt::format("{} is shown (alpha {:g})", object->Path(), Engine::UI::CanvasGroup::EffectiveAlpha(*object));
}

}  // namespace

ExpectHidden ExpectHidden::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "TARGET");
    return ExpectHidden{line.TargetAt(0)};
}

std::string ExpectHidden::ToScript() const { return ScriptLine(keyword).TargetWord(target).Text(); }

void ExpectHidden::Play(StepContext& step) const { step.Expect(Found(*this, step.GetSession())); }

}  // namespace Sim::Commands
