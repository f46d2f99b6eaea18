/*
 * Takes world points to clip space and on to pixels, as separate steps so that triangles can be
 * clipped before the divide.
 */
#include "engine/render/ScreenProjector.h"

namespace Engine {

ClipVertex ScreenProjector::ToClip(const glm::vec3& world, const glm::vec2& uv) const {
    return {viewProjection_ * glm::vec4(world, 1.0f), uv};
}

RasterVertex ScreenProjector::ToScreen(const ClipVertex& clip) const {
    // Stored in the result as well, beside the depth.
    const float inverseW = 1.0f / clip.position.w;
    const glm::vec3 ndc = glm::vec3(clip.position) * inverseW;
    // NDC y points up like screen y, so the viewport needs no flip.
    return {{(ndc.x * 0.5f + 0.5f) * static_cast<float>(width_), (ndc.y * 0.5f + 0.5f) * static_cast<float>(height_)},
            ndc.z,
            inverseW,
            clip.uv};
}

std::optional<glm::vec3> ScreenProjector::WorldToScreen(const glm::vec3& world) const {
    const ClipVertex clip = ToClip(world);
    // Rejects zero and NaN too, meeting ToScreen's precondition before it divides.
    if (!(clip.position.w > 0.0f)) return std::nullopt;
    const RasterVertex screen = ToScreen(clip);
    return glm::vec3(screen.position, screen.depth);
}

}  // namespace Engine
