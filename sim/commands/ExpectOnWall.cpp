/*
 * Checks that the target lies close to a wall of the simulated room and faces into it. NearestWall
 * picks the wall from the room's own surfaces by the target's position alone; Play then tests the
 * distance and the angle against that one wall, and both must be within tolerance. A target that
 * faces a farther wall is still judged by the nearest.
 */
#include "sim/commands/ExpectOnWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"
#include "sim/room/PlaneDetector.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Sim::Commands {

namespace {

// The pointer leads into the room's own surfaces, so it is good only as long as they are. Null
// means no wall was found, and the distance then says nothing.
struct WallBehind {
    const RoomSurface* wall = nullptr;
    double distance = 0;  // metres from the wall's plane, either side
};

// Of the room's walls whose rectangle the point lies over, the nearest.
WallBehind NearestWall(const VirtualRoom& room, const glm::vec3& point) {
    WallBehind nearest;
    for (const RoomSurface& surface : room.surfaces) {
        if (PlaneDetector::AlignmentOf(surface.normal) != Engine::PlaneAlignment::Vertical) continue;
        // Half the size is the limit on either side of the centre: on a wall 4 by 2.5 the point
        // may be up to 2 off in x and 1.25 in y, edges included.
        const glm::vec2 local = surface.ToLocal(point), half = surface.size * 0.5f;
        if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) continue;
        // The offset from the centre projected on the normal, which is in metres only for a normal
        // of length 1. A point 0.1 behind the plane counts the same as one 0.1 in front.
        const double distance = std::abs(glm::dot(glm::dvec3(point - surface.centre), glm::dvec3(surface.normal)));
        // The null test lets the first wall in, since the starting distance of 0 would beat every
        // other. Of two equally near walls the earlier stays.
        if (!nearest.wall || distance < nearest.distance) nearest = {&surface, distance};
    }
    return nearest;
}

}  // namespace

ExpectOnWall ExpectOnWall::Parse(const CommandLine& line) {
    line.RequireCount(3, 3, "TARGET TOL TOL_DEG");
    return ExpectOnWall{line.TargetAt(0), line.Number<double>(1, "a tolerance in metres", 0.0),
                        line.Number<double>(2, "a tolerance in degrees", 0.0)};
}

std::string ExpectOnWall::ToScript() const {
    return ScriptLine(keyword).TargetWord(target).Number(tolerance).Number(toleranceDegrees).Text();
}

void ExpectOnWall::Play(StepContext& step) const {
    const VirtualRoom* room = step.GetSession().Phone().Tracking().CurrentRoom();
    step.ExpectOn(target, [&](const Engine::GameObject& object) -> std::optional<std::string> {
        const Engine::Transform& transform = object.GetTransform();
        const glm::vec3 position = transform.Position();
        // No current room gives the same empty result as a room without a wall at this point, and
        // so the same message.
        const WallBehind behind = room ? NearestWall(*room, position) : WallBehind{};
        if (!behind.wall) {
            return fmt::format("is at ({:.3f}, {:.3f}, {:.3f}), over no wall of the room", position.x, position.y,
                               position.z);
        }
        const glm::dvec3 forward = glm::normalize(glm::dvec3(transform.Forward()));
        // The normal is reversed because facing into the wall is the opposite way: with a normal
        // of (0, 0, 1), a forward of (0, 0, -1) gives 0 degrees and (1, 0, 0) gives 90. Rounding
        // can push the dot product just past 1, where acos gives NaN and the check would fail,
        // hence the clamp.
        const double degrees =
            glm::degrees(std::acos(std::clamp(glm::dot(forward, -glm::dvec3(behind.wall->normal)), -1.0, 1.0)));
        if (behind.distance <= tolerance && degrees <= toleranceDegrees) return std::nullopt;
        return fmt::format("is {:.4f} m off the wall {}, facing {:.2f} degrees away from straight into it",
                           behind.distance, behind.wall->name, degrees);
    });
}

}  // namespace Sim::Commands
