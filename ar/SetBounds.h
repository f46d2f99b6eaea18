#pragma once

#include <glm/vec3.hpp>

#include <optional>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// The box a set fills: the meshes and labels (their text's block) of its object and of its
// descendants that are not hidden themselves (a hidden stand does not count), in the axes of
// `space`. The set is measured as it shows once its parents do, so a set laid out while the holder
// hides it is measured too.
struct SetBounds {
    glm::vec3 min;
    glm::vec3 max;

    glm::vec3 Size() const { return max - min; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }

    // Nothing when no mesh or label shows.
    static std::optional<SetBounds> Measure(const Engine::GameObject& set, const Engine::Transform& space);
};
