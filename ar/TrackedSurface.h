#pragma once

#include "engine/ar/PlaneAlignment.h"

#include <glm/vec3.hpp>

namespace Engine {
class ARPlaneManager;
struct ARPlane;
}  // namespace Engine

// What tracking has found of the room's surfaces, as the viewing guidance reads it. Main thread
// only; a returned plane is valid until the tracker's next update.
struct TrackedSurface {
    // The tracked plane of `alignment` whose found part holds `point` (within 2 cm of the plane)
    // and whose normal lies along `axis` (within about 25 degrees either way), or nullptr.
    static const Engine::ARPlane* Holding(const Engine::ARPlaneManager& planes, Engine::PlaneAlignment alignment,
                                          const glm::vec3& point, const glm::vec3& axis);
    // The lowest tracked plane facing up, or nullptr: the floor, which tables stand on.
    static const Engine::ARPlane* Floor(const Engine::ARPlaneManager& planes);
    // How far the found part reaches along `direction` laid into the plane, metres.
    static float Extent(const Engine::ARPlane& plane, const glm::vec3& direction);
};
