/*
 * Walks an object's tree and gathers the corners of its enabled meshes and non-empty labels into
 * one box along the axes of the given space. Measure starts with no box; Grow makes it at the
 * first corner and widens it from there, so an empty result means that nothing was found.
 */
#include "ar/SetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/TextAlignment.h"

#include <glm/common.hpp>

#include <tuple>
#include <utility>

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

// A label's text block, in its own axes: the alignment point at its origin.
std::pair<glm::vec3, glm::vec3> Block(const Engine::WorldText& label) {
    // For an alignment fraction of (0.5, 0.5) and a block of 2 by 1, low is (-1, -0.5) and high is
    // (1, 0.5).
    const glm::vec2 size = label.BlockSize(), low = -Engine::UI::AlignmentFraction(label.Alignment()) * size;
    return {glm::vec3(low, 0), glm::vec3(low + size, 0)};
}

// Whether the set's parents show does not matter: it is measured as it will show.
void Grow(const Engine::GameObject& object, const glm::mat4& toSpace, std::optional<SetBounds>& bounds) {
    // Ends the walk for the whole branch, so children of a hidden object are not measured either.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        glm::vec3 low, high;
        if (const auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(component.get()); mesh && mesh->Enabled()) {
            high = Extent(*mesh) * 0.5f;
            low = -high;
        } else if (const auto* label = dynamic_cast<const Engine::WorldText*>(component.get());
                   label && label->Enabled() && !label->GetText().empty()) {
            std::tie(low, high) = Block(*label);
        } else {
            continue;
        }
        const glm::mat4 model = toSpace * component->GetTransform().LocalToWorld();
        // Each bit of the number picks high or low on one axis: 5, binary 101, is high x, low y,
        // high z. Once turned, any corner may be the outermost, so all eight are tried.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                  (corner & 4) ? high.z : low.z);
            const glm::vec3 point(model * glm::vec4(local, 1));
            // Starting at a real corner rather than at zero keeps the origin out of the box when
            // the set lies away from it.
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
