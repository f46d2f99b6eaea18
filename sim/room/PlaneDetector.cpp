/*
 * Turns what the camera sees, frame by frame, into tracked planes. Watch picks the room's tracked
 * surfaces, and Advance takes each through Look, which collects the visible part and the time in
 * view, then through Detect when that time is enough, or Grow on later frames. Both end in
 * Publish, which rewrites the plane from its extent. Planes are appended or all dropped together,
 * so the indices held by the watched surfaces and the parallel surface list stay valid.
 */
#include "sim/room/PlaneDetector.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

namespace Sim {

void PlaneDetector::Rectangle::Include(const Rectangle& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// Compares the height of a unit normal: at 2 degrees, |y| up to sin 2 = 0.035 is vertical and |y|
// from cos 2 = 0.9994 is horizontal.
Engine::PlaneAlignment PlaneDetector::AlignmentOf(const glm::vec3& normal) {
    const float tolerance = glm::radians(AlignmentToleranceDegrees);
    if (std::abs(normal.y) <= std::sin(tolerance)) return Engine::PlaneAlignment::Vertical;
    if (normal.y >= std::cos(tolerance)) return Engine::PlaneAlignment::HorizontalUp;
    if (normal.y <= -std::cos(tolerance)) return Engine::PlaneAlignment::HorizontalDown;
    return Engine::PlaneAlignment::NotAxisAligned;
}

void PlaneDetector::Watch(const VirtualRoom* room) {
    // Comes before the switch because OnDropped hands out the old room's surfaces, so that room
    // must still exist here if it has planes.
    Reset();
    room_ = room;
    watched_.clear();
    if (!room) return;
    for (const RoomSurface& surface : room->surfaces) {
        if (surface.tracked) watched_.push_back({&surface});
    }
}

void PlaneDetector::Reset() {
    for (Watched& watched : watched_) watched = Watched{watched.surface};
    // Both lists are emptied before the first event, so a handler that reads Planes() finds none.
    // Ids are not restarted, so a later plane never repeats a dropped one's.
    const std::vector<Engine::ARPlane> planes = std::exchange(planes_, {});
    const std::vector<const RoomSurface*> surfaces = std::exchange(planeSurfaces_, {});
    for (std::size_t i = 0; i < planes.size(); ++i) OnDropped.Invoke(planes[i], *surfaces[i]);
}

void PlaneDetector::Advance(const ViewFrustum& view, const glm::vec3& eye, double seconds) {
    for (Watched& watched : watched_) {
        Look(watched, view, eye, seconds);
        // Growth goes on even when Look found nothing this frame. The 1e-9 absorbs rounding in the
        // summed frame times: ten frames of 0.1 s add up to just under 1.
        if (watched.plane >= 0) {
            Grow(watched, seconds);
        } else if (watched.seen && watched.secondsInView + 1e-9 >= room_->detectionSeconds) {
            Detect(watched);
        }
    }
}

void PlaneDetector::Look(Watched& watched, const ViewFrustum& view, const glm::vec3& eye, double seconds) {
    const RoomSurface& surface = *watched.surface;
    const float inFront = glm::dot(eye - surface.centre, surface.normal);
    // From behind or edge-on the surface gains neither time nor area.
    if (!(inFront > 0.0f)) return;
    ViewFrustum::Polygon inside;
    const std::size_t count = view.Clip(surface.Corners(), inside);
    if (count == 0) return;
    // Starts at the first clipped corner, since a zero rectangle would wrongly take in the
    // surface's centre.
    Rectangle part{surface.ToLocal(inside[0]), surface.ToLocal(inside[0])};
    for (std::size_t i = 1; i < count; ++i) part.Include({surface.ToLocal(inside[i]), surface.ToLocal(inside[i])});
    if (watched.seen) {
        watched.seenPart.Include(part);
    } else {
        watched.seenPart = part;
        watched.seen = true;
    }
    watched.secondsInView += seconds;
}

void PlaneDetector::Grow(Watched& watched, double seconds) {
    const glm::vec2 half = watched.surface->size * 0.5f;
    const float step = room_->growthSpeed * static_cast<float>(seconds);
    Rectangle& extent = watched.extent;
    extent.Include(watched.seenPart);
    // Each side moves by the full step, so at 0.5 m/s a frame of 0.1 s adds 0.05 m per side until
    // the surface's edge stops it.
    extent.min = glm::max(extent.min - step, -half);
    extent.max = glm::min(extent.max + step, half);
    Publish(watched);
}

void PlaneDetector::Detect(Watched& watched) {
    watched.extent = watched.seenPart;
    watched.plane = static_cast<int>(planes_.size());
    Engine::ARPlane plane;
    plane.trackableId = Engine::TrackableId{nextId_++};
    plane.alignment = AlignmentOf(watched.surface->normal);
    plane.pose.rotation = watched.surface->Rotation();
    planes_.push_back(std::move(plane));
    planeSurfaces_.push_back(watched.surface);
    // Fills in position, size and boundary before the event, so handlers get a complete plane.
    Publish(watched);
    OnDetected.Invoke(planes_.back(), *watched.surface);
}

void PlaneDetector::Publish(const Watched& watched) {
    Engine::ARPlane& plane = planes_[static_cast<std::size_t>(watched.plane)];
    // An extent from -0.2 to 0.6 gives centre 0.2 and half 0.4; the boundary is relative to that
    // centre.
    const glm::vec2 centre = (watched.extent.min + watched.extent.max) * 0.5f;
    const glm::vec2 half = (watched.extent.max - watched.extent.min) * 0.5f;
    plane.pose.position = watched.surface->ToWorld(centre);
    plane.size = half * 2.0f;
    plane.boundary.assign({{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}});
}

}  // namespace Sim
