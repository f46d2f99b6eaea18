/*
 * Holds the checks that commands share before they touch or inspect the scene. A target is looked
 * up or measured first, and what is wrong with it is reported through Fail or Expect; a tap is
 * sent only once every check has passed.
 */
#include "sim/commands/StepContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectMask.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"

#include <fmt/format.h>

namespace Sim {

void StepContext::ExpectOn(const Target& target, const ObjectCheck& check) {
    const SceneQuery query(GetSession().GetScene());
    const Engine::GameObject* object = query.Find(target);
    // The check runs only on an object that was found; otherwise the text about the missing target
    // becomes the failure.
    Expect(object ? check(*object) : query.Missing(target));
}

// A finger can only touch what shows: a target off the screen or scrolled out of a masked view
// would otherwise pass its touch to whatever lies there.
void StepContext::TapObject(const SceneQuery& query, Engine::GameObject& object, const std::string& target) {
    const std::optional<glm::vec2> point = query.TapPoint(object);
    if (!point) return Fail(fmt::format("{} is not a UI object, so it has no rectangle to touch", object.Path()));
    const SimScreen& screen = GetSession().Phone().Screen();
    const Engine::Rect screenRect{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    if (!screenRect.Contains(*point)) {
        return Fail(fmt::format("{} is outside the {}x{} screen: its centre is at ({}, {})", target, screen.Width(),
                                screen.Height(), point->x, point->y));
    }
    // Being on the screen is not enough: a row scrolled out of its list can still have its centre
    // within the screen.
    if (const Engine::UI::RectMask* mask = Engine::UI::RectMask::ClippingAt(object, *point)) {
        return Fail(fmt::format("{} is clipped away: its centre ({}, {}) lies outside the mask of {}", target, point->x,
                                point->y, mask->GetGameObject().Path()));
    }
    Tap(*point, target);
}

bool StepContext::OnScreen(double x, double y) {
    const SimScreen& screen = GetSession().Phone().Screen();
    // The far edges are excluded: on a screen 1080 wide, x = 1079.5 passes and x = 1080 fails.
    if (x >= 0 && y >= 0 && x < screen.Width() && y < screen.Height()) return true;
    Fail(fmt::format("({}, {}) is outside the {}x{} screen", x, y, screen.Width(), screen.Height()));
    return false;
}

}  // namespace Sim
