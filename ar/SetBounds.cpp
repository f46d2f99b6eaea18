/*
 * Measures a set by walking its object tree and growing one box around the corners of each mesh
 * that would show, converted to the axes of the given space.
 */
#include "ar/SetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <glm/common.hpp>


namespace {

// The shape's size along its own axes; a flat shape has none across itself.
glm::vec3 Extent(const Engine::MeshRenderer& mesh) {
    const glm::vec3 size = mesh.Size();
    switch (mesh.Mesh()) {
        case Engine::MeshKind::Quad: return {size.x, size.y, 0};
        case Engine::MeshKind::Plane: return {size.x, 0, size.z};
        case Engine::MeshKind::Box: break;
    }
    return size;
}

// Whether the set's parents show does not matter: it is measured as it will show.
void Grow(const Engine::GameObject& object, const glm::mat4& toSpace, std::optional<SetBounds>& bounds) {
    // A hidden object ends the walk here, so its children are left out too, whatever their own
    // state.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        const auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(component.get());
        if (!mesh || !mesh->Enabled()) continue;
        const glm::mat4 model = toSpace * mesh->GetTransform().LocalToWorld();
        const glm::vec3 half = Extent(*mesh) * 0.5f;
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 choose the side on x, y and z: corner 5 is 101 in binary, giving (1,
            // -1, 1).
            const glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const glm::vec3 point(model * glm::vec4(sign * half, 1));
            // The first corner starts the box; starting from zero would stretch it to the origin
            // of the space.
            if (!bounds) bounds = SetBounds{point, point};
            bounds->min = glm::min(bounds->min, point);
            bounds->max = glm::max(bounds->max, point);
        }
    }
    for (const auto& child : object.Children()) Grow(*child, toSpace, bounds);
}

}  // namespace

std::optional<SetBounds> SetBounds::Measure(const Engine::GameObject& set, const Engine::Transform& space) {
    std::optional<SetBounds> bounds;
    Grow(set, space.WorldToLocal(), bounds);
    return bounds;
}
