/*
 * Keeps a list of planes for the watched room's tracked surfaces, fed one camera frame at a time.
 * For each surface, Advance records the part in view, grows the planes it has, may detect a new
 * one, merges those that touch (noisy only) and publishes the results into planes_. Watched holds
 * the working state per surface in surface coordinates, while planes_ and planeSurfaces_ are
 * parallel lists for callers, tied to that state by plane id. Whether noise_ is set chooses
 * between exact and noisy behaviour throughout.
 */
#include "sim/room/PlaneDetector.h"

#include "engine/core/Math3D.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {

void PlaneDetector::Watched::See(const Rectangle& part, double seconds) {
    // The first part replaces seenPart instead of being included, since the default rectangle at
    // zero would pull the surface's centre into it.
    if (seen) {
        seenPart.Include(part);
    } else {
        seenPart = part;
        seen = true;
    }
    secondsInView += seconds;
}

void PlaneDetector::Rectangle::Include(const Rectangle& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool PlaneDetector::Rectangle::Near(const Rectangle& other, float gap) const {
    return other.min.x <= max.x + gap && min.x <= other.max.x + gap && other.min.y <= max.y + gap &&
           min.y <= other.max.y + gap;
}

// Expects a unit normal, whose y is then the cosine of its angle to straight up. With 2 degrees of
// tolerance, a y within 0.035 of zero is vertical and one beyond 0.9994 either way is horizontal.
Engine::PlaneAlignment PlaneDetector::AlignmentOf(const glm::vec3& normal) {
    const float tolerance = glm::radians(AlignmentToleranceDegrees);
    if (std::abs(normal.y) <= std::sin(tolerance)) return Engine::PlaneAlignment::Vertical;
    if (normal.y >= std::cos(tolerance)) return Engine::PlaneAlignment::HorizontalUp;
    if (normal.y <= -std::cos(tolerance)) return Engine::PlaneAlignment::HorizontalDown;
    return Engine::PlaneAlignment::NotAxisAligned;
}

void PlaneDetector::Watch(const VirtualRoom* room) {
    // Comes before room_ changes because OnDropped hands out surfaces of the old room, which must
    // therefore still exist during this call.
    Reset();
    room_ = room;
    watched_.clear();
    if (!room) return;
    for (const RoomSurface& surface : room->surfaces) {
        if (surface.tracked) watched_.push_back(Watched{.surface = &surface});
    }
}

void PlaneDetector::Reset() {
    for (Watched& watched : watched_) watched = Watched{.surface = watched.surface};
    merges_.clear();
    // Both lists are emptied before the first event, so a handler that asks for Planes() finds
    // none, and the locals keep the dropped planes alive while handlers use them.
    const std::vector<Engine::ARPlane> planes = std::exchange(planes_, {});
    const std::vector<const RoomSurface*> surfaces = std::exchange(planeSurfaces_, {});
    for (std::size_t i = 0; i < planes.size(); ++i) OnDropped.Invoke(planes[i], *surfaces[i]);
}

void PlaneDetector::SetNoise(std::optional<TrackingNoise> noise) {
    Reset();
    noise_ = std::move(noise);
}

// Follows merges to the last holder: if 3 went into 2 and 2 into 1, asking for 3 gives 1. A plane
// that was never taken in gives the default id.
Engine::TrackableId PlaneDetector::SubsumedBy(Engine::TrackableId plane) const {
    Engine::TrackableId holder;
    // Each merge is recorded once and only a tracked plane takes another in, so the chain ends.
    for (bool followed = true; followed;) {
        followed = false;
        for (const auto& [subsumed, by] : merges_) {
            if (subsumed == plane) {
                holder = plane = by;
                followed = true;
                break;
            }
        }
    }
    return holder;
}

void PlaneDetector::Advance(const ViewFrustum& view, const glm::vec3& eye, double seconds) {
    for (Watched& watched : watched_) {
        Look(watched, view, eye, seconds);
        // Planes already known grow before detection, so a new plane is first published at just
        // the part seen.
        for (Found& found : watched.planes) {
            found.trackedSeconds += seconds;
            Grow(watched, found, seconds);
        }
        // Exact, a surface gets a single plane; noisy, it may get more, each from its own stretch
        // of viewing time.
        const bool mayFind = noise_ || watched.planes.empty();
        if (mayFind && watched.seen && watched.secondsInView + 1e-9 >= room_->detectionSeconds) Detect(watched);
        if (noise_) Merge(watched);
        for (const Found& found : watched.planes) Publish(watched, found);
    }
}

void PlaneDetector::Look(Watched& watched, const ViewFrustum& view, const glm::vec3& eye, double seconds) {
    const RoomSurface& surface = *watched.surface;
    const float inFront = glm::dot(eye - surface.centre, surface.normal);
    // Written as a negated comparison so that a NaN distance is turned away too, along with an eye
    // behind or level with the surface.
    if (!(inFront > 0.0f)) return;
    ViewFrustum::Polygon inside;
    const std::size_t count = view.Clip(surface.Corners(), inside);
    if (count == 0) return;
    // The box around the clipped polygon, in surface coordinates; for a slanted view it covers
    // somewhat more than was in sight.
    Rectangle part{surface.ToLocal(inside[0]), surface.ToLocal(inside[0])};
    for (std::size_t i = 1; i < count; ++i) part.Include({surface.ToLocal(inside[i]), surface.ToLocal(inside[i])});
    if (noise_ && !watched.planes.empty()) return LookBeside(watched, part, seconds);
    watched.See(part, seconds);
}

// A part seen beside a plane is where it grows; one seen apart from every plane counts toward
// a plane of its own, as long as the camera stays away from the others.
void PlaneDetector::LookBeside(Watched& watched, const Rectangle& part, double seconds) {
    bool beside = false;
    for (Found& found : watched.planes) {
        // One part can lie near several planes and widens the target of each, which is how two
        // planes come to grow toward one another and merge.
        if (found.target.Near(part, ApartDistance)) {
            found.target.Include(part);
            beside = true;
        }
    }
    // Looking beside a known plane throws away the time gathered for a new one, so that count has
    // to start over.
    if (beside) {
        watched.seen = false;
        watched.secondsInView = 0;
        return;
    }
    watched.See(part, seconds);
}

void PlaneDetector::Grow(const Watched& watched, Found& found, double seconds) const {
    const float step = room_->growthSpeed * static_cast<float>(seconds);
    Rectangle& extent = found.extent;
    if (noise_) {
        // Each side moves at most one step and stops at the target; the outer min and max keep it
        // from shrinking. With a step of 0.1 and a target of -1, a side at 0 goes to -0.1, and one
        // at -0.95 stops at -1.
        extent.min = glm::min(extent.min, glm::max(extent.min - step, found.target.min));
        extent.max = glm::max(extent.max, glm::min(extent.max + step, found.target.max));
        return;
    }
    const glm::vec2 half = watched.surface->size * 0.5f;
    // Everything seen joins at once, then all four sides move out by a step whether in view or
    // not, held to the surface's edges.
    extent.Include(watched.seenPart);
    extent.min = glm::max(extent.min - step, -half);
    extent.max = glm::min(extent.max + step, half);
}

void PlaneDetector::Detect(Watched& watched) {
    const RoomSurface& surface = *watched.surface;
    // Reset leaves nextId_ alone, so ids from before a reset are not handed out again.
    Found found{.id = Engine::TrackableId{nextId_++}, .extent = watched.seenPart, .target = watched.seenPart};
    if (noise_) {
        found.error = DrawError(surface);
        // What counted toward this plane is its own now; the next one starts from nothing.
        watched.seen = false;
        watched.secondsInView = 0;
    }
    Engine::ARPlane plane;
    plane.trackableId = found.id;
    // Gravity tells a phone which way is up, so a wall found a little askew is still a wall.
    plane.alignment = AlignmentOf(surface.normal);
    // Publish looks the plane up by id, so it has to be in planes_ first; it fills in pose, size
    // and boundary before OnDetected shows the plane to listeners.
    planes_.push_back(std::move(plane));
    planeSurfaces_.push_back(&surface);
    watched.planes.push_back(found);
    Publish(watched, found);
    OnDetected.Invoke(planes_.back(), surface);
}

void PlaneDetector::Merge(Watched& watched) {
    std::vector<Found>& found = watched.planes;
    for (std::size_t older = 0; older < found.size(); ++older) {
        for (std::size_t younger = older + 1; younger < found.size();) {
            if (!found[older].extent.Near(found[younger].extent, 0.0f)) {
                ++younger;
                continue;
            }
            // The older plane keeps its id, error and settling time and takes the box around both.
            // That box may now reach a plane passed over earlier in this loop, which the next
            // frame's Merge picks up.
            found[older].extent.Include(found[younger].extent);
            found[older].target.Include(found[younger].target);
            merges_.emplace_back(found[younger].id, found[older].id);
            Publish(watched, found[older]);
            const auto index = static_cast<std::ptrdiff_t>(&PlaneOf(found[younger].id) - planes_.data());
            // A copy, because the erase below destroys the original and the event still needs it.
            // Both parallel lists lose the same index, and the older plane is looked up again
            // afterwards since erasing may have moved it. `younger` is not advanced, as the next
            // plane slides into its place.
            const Engine::ARPlane taken = planes_[static_cast<std::size_t>(index)];
            planes_.erase(planes_.begin() + index);
            planeSurfaces_.erase(planeSurfaces_.begin() + index);
            found.erase(found.begin() + static_cast<std::ptrdiff_t>(younger));
            OnMerged.Invoke(taken, PlaneOf(found[older].id), *watched.surface);
        }
    }
}

void PlaneDetector::Publish(const Watched& watched, const Found& found) {
    const RoomSurface& surface = *watched.surface;
    Engine::ARPlane& plane = PlaneOf(found.id);
    glm::vec2 centre = (found.extent.min + found.extent.max) * 0.5f;
    const glm::vec2 half = (found.extent.max - found.extent.min) * 0.5f;
    plane.pose.position = surface.ToWorld(centre);
    plane.pose.rotation = surface.Rotation();
    if (noise_) {
        const Error& error = found.error;
        // The share of the first error still left: 1 when found, 0.37 after 1 s, 0.05 after 3 s. A
        // height error of 15 mm settling to 0.5 mm is thus about 5.8 mm after one second.
        const float left = static_cast<float>(std::exp(-found.trackedSeconds / SettleSeconds));
        centre += error.centre * left;
        const float height = error.restHeight + (error.height - error.restHeight) * left;
        const float tilt = error.restTiltDegrees + (error.tiltDegrees - error.restTiltDegrees) * left;
        plane.pose.position = surface.ToWorld(centre) + surface.normal * height;
        plane.pose.rotation = Engine::Math3D::AngleAxis(tilt, error.tiltAxis) * plane.pose.rotation;
    }
    plane.size = half * 2.0f;
    // Corners are relative to the plane's own centre, so they move and tilt with its pose.
    plane.boundary.assign({{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}});
}

// The id must belong to a plane in planes_, as the result is dereferenced unchecked. The reference
// holds until planes_ next gains or loses an element.
Engine::ARPlane& PlaneDetector::PlaneOf(Engine::TrackableId id) {
    return *std::find_if(planes_.begin(), planes_.end(),
                         [id](const Engine::ARPlane& plane) { return plane.trackableId == id; });
}

// Needs noise_ to be set. The draws are separate steps in a fixed order, so reordering them
// changes what a given seed produces.
PlaneDetector::Error PlaneDetector::DrawError(const RoomSurface& surface) {
    TrackingNoise& noise = *noise_;
    Error error;
    error.tiltAxis = noise.Across(surface.normal);
    error.tiltDegrees = noise.Between(MinTiltDegrees, MaxTiltDegrees);
    error.restTiltDegrees = noise.Between(0, RestTiltDegrees);
    error.height = noise.Between(-MaxHeightError, MaxHeightError);
    error.restHeight = noise.Between(-RestHeightError, RestHeightError);
    const float angle = noise.Between(0, 6.2831853f), reach = noise.Between(0, MaxCentreError);
    error.centre = glm::vec2(std::cos(angle), std::sin(angle)) * reach;
    return error;
}

}  // namespace Sim
