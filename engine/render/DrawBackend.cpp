/*
 * Gives the drawing interface its default behaviour: quad sets go through DrawQuad one quad at a
 * time, and presenting is refused.
 */
#include "engine/render/DrawBackend.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {

void DrawBackend::DrawQuadSet(const QuadSet& set, const MeshShading& shading) {
    // In the order of DrawQuad's corners, bottom-left first and then clockwise, so the picture
    // stands upright.
    constexpr std::array<glm::vec2, 4> Uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    MeshShading own = shading;
    for (const PicturedQuad& quad : set.Quads()) {
        std::array<WorldVertex, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = {quad.corners[i], Uv[i]};
        // DrawQuad may read the texture after it returns, so this picture must stay unchanged
        // beyond the loop.
        own.texture = &quad.picture;
        DrawQuad(corners, false, own);
    }
}

void ThrowForeignTarget(std::string_view backend) {
    throw ArgumentError(fmt::format("{}: the target was made by another backend", backend));
}

void DrawBackend::Present(const DrawTarget&) {
    throw InvalidOperationError(
        fmt::format("the {} backend has no display surface to present on: read the screen back instead", Name()));
}

}  // namespace Engine
