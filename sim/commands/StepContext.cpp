#include "sim/commands/StepContext.h"

#include "engine/core/GameObject.h"
#include "sim/SceneQuery.h"

#include <fmt/format.h>

namespace Sim {

void StepContext::TapObject(const SceneQuery& query, Engine::GameObject& object, const std::string& target) {
    const std::optional<glm::vec2> point = query.TapPoint(object);
    if (!point) return Fail(fmt::format("{} is not a UI object, so it has no rectangle to touch", object.Path()));
    Tap(*point, target);
}

}  // namespace Sim
