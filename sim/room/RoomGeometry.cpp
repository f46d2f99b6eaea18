/*
 * Copies a room's surfaces and boxes into two flat lists at construction, then answers each ray by
 * testing it against both lists in full. Cast goes through the rectangles first and the boxes
 * second, and both loops shrink the same `nearest`, so each later candidate has to beat what was
 * found before it.
 */
#include "sim/room/RoomGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

// Nearer than this along a ray is the ray's own start.
constexpr float Start = 1e-4f;

// A negative material has no entry in `materials`, so it is tested before the lookup; such
// surfaces are kept with either choice of parts.
bool Kept(const VirtualRoom& room, int material, RoomGeometry::Parts parts) {
    return parts == RoomGeometry::Parts::All || material < 0 ||
           !room.materials[static_cast<std::size_t>(material)].emissive;
}

}  // namespace

RoomGeometry::RoomGeometry(const VirtualRoom& room, Parts parts) {
    for (const RoomSurface& surface : room.surfaces) {
        if (!Kept(room, surface.material, parts)) continue;
        rectangles_.push_back({surface.centre, surface.normal, surface.Right(), surface.Forward(), surface.size * 0.5f,
                               surface.material});
    }
    for (const RoomBox& box : room.boxes) {
        if (Kept(room, box.material, parts)) {
            boxes_.push_back({box.centre - box.size * 0.5f, box.centre + box.size * 0.5f, box.material});
        }
    }
}

std::optional<RoomGeometry::Hit> RoomGeometry::Cast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float reach) const {
    float nearest = reach;
    const Rectangle* hitRectangle = nullptr;
    const Box* hitBox = nullptr;
    int boxAxis = -1;  // the axis of the box's side met; -1 when the ray starts inside the box
    for (const Rectangle& rectangle : rectangles_) {
        const float facing = glm::dot(direction, rectangle.normal);
        // Nearly parallel to the plane, where dividing by `facing` would blow up.
        if (std::abs(facing) < 1e-6f) continue;
        const float distance = glm::dot(rectangle.centre - origin, rectangle.normal) / facing;
        if (!(distance > Start && distance < nearest)) continue;
        const glm::vec3 offset = origin + direction * distance - rectangle.centre;
        if (std::abs(glm::dot(offset, rectangle.right)) <= rectangle.half.x &&
            std::abs(glm::dot(offset, rectangle.forward)) <= rectangle.half.y) {
            nearest = distance;
            hitRectangle = &rectangle;
        }
    }
    for (const Box& box : boxes_) {
        // The ray is clipped to the box one axis at a time. From x = 0 along +x, a box spanning 2
        // to 3 gives enter = 2 and exit = 3, and the box is met if something is left between them.
        // Since exit starts at `nearest`, farther boxes drop out.
        float enter = Start, exit = nearest;
        int enterAxis = -1;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(direction[axis]) < 1e-9f) {
                // Parallel to these two sides and outside them: an exit below `enter` rules the
                // box out whatever the other axes give.
                if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) exit = -1;
                continue;
            }
            float a = (box.min[axis] - origin[axis]) / direction[axis];
            float b = (box.max[axis] - origin[axis]) / direction[axis];
            if (a > b) std::swap(a, b);
            if (a > enter) enter = a, enterAxis = axis;
            exit = std::min(exit, b);
        }
        if (enter < exit) {
            nearest = enter;
            hitBox = &box;
            boxAxis = enterAxis;
        }
    }
    // The box search was bounded by the rectangle's distance, so a box found is the nearer of the
    // two.
    if (hitBox) {
        glm::vec3 normal = -direction;
        if (boxAxis >= 0) normal = glm::vec3(0), normal[boxAxis] = direction[boxAxis] > 0 ? -1.0f : 1.0f;
        return Hit{nearest, glm::normalize(normal), hitBox->material};
    }
    if (hitRectangle) {
        const glm::vec3 normal =
            glm::dot(direction, hitRectangle->normal) > 0 ? -hitRectangle->normal : hitRectangle->normal;
        return Hit{nearest, normal, hitRectangle->material};
    }
    return std::nullopt;
}

}  // namespace Sim
