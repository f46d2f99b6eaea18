#pragma once

#include "sim/room/VirtualRoom.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace Sim {

// The room's solid parts as rays meet them: its surfaces (drawn or not) and its boxes.
class RoomGeometry {
public:
    enum class Parts {
        All,
        Unlit,  // without those lit from within, which cast no shadows
    };

    struct Hit {
        float distance;    // in lengths of the ray's direction
        glm::vec3 normal;  // of the side met, turned toward the ray's origin
        int material;      // the room's material index; -1 for a surface that is not drawn
    };

    RoomGeometry(const VirtualRoom& room, Parts parts);

    // The nearest part along the ray from `origin` (just off it) short of `reach` lengths of
    // `direction`, which need not be of unit length. Surfaces are met from either side; a ray
    // starting inside a box meets it at once.
    std::optional<Hit> Cast(const glm::vec3& origin, const glm::vec3& direction, float reach) const;

    // The parts each ray is tested against.
    std::size_t Count() const { return rectangles_.size() + boxes_.size(); }

private:
    struct Rectangle {
        glm::vec3 centre, normal, right, forward;
        glm::vec2 half;
        int material;
    };
    struct Box {
        glm::vec3 min, max;
        int material;
    };

    std::vector<Rectangle> rectangles_;
    std::vector<Box> boxes_;
};

}  // namespace Sim
