#include "ar/SetBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <glm/common.hpp>


namespace {

// Whether the set's parents show does not matter: it is measured as it will show.
void Grow(const Engine::GameObject& object, const glm::mat4& toSpace, std::optional<SetBounds>& bounds) {
    if (!object.ActiveSelf()) return;
    for (const Engine::MeshRenderer* mesh : object.GetComponents<Engine::MeshRenderer>()) {
        if (!mesh->Enabled()) continue;
        const glm::mat4 model = toSpace * mesh->GetTransform().LocalToWorld();
        for (const Engine::MeshFace& face : Engine::PrimitiveMesh::Faces(mesh->Mesh(), mesh->Size())) {
            for (const glm::vec3& corner : face.corners) {
                const glm::vec3 point(model * glm::vec4(corner, 1));
                if (!bounds) bounds = SetBounds{point, point};
                bounds->min = glm::min(bounds->min, point);
                bounds->max = glm::max(bounds->max, point);
            }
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
