/*
 * Turns a screen pixel into a world-space ray and collects where it meets the tracked planes.
 * ScreenRay builds the ray from the device's field of view and camera pose, Cast intersects it
 * with one plane, and KindAt decides which requested kind, if any, the point counts as. Raycast
 * runs these for each plane and keeps the hits sorted as it goes.
 */
#include "engine/ar/ARRaycastManager.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/core/Trig.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit length
};

// The ray through a screen pixel, for a camera whose picture fills the screen.
Ray ScreenRay(const ARTrackingDevice& device, const glm::vec2& point) {
    const int width = Screen::Width(), height = Screen::Height();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float tanHalf = Trig::Tan(glm::radians(device.FieldOfView(width, height)) * 0.5f);
    const glm::vec2 ndc(point.x / static_cast<float>(width) * 2.0f - 1.0f,
                        point.y / static_cast<float>(height) * 2.0f - 1.0f);
    const Pose camera = device.CameraPose();
    // The field of view is vertical, so only x is scaled by the aspect. With 90 degrees (tanHalf
    // 1) on a 1000 by 2000 screen, pixel (1000, 1000) has ndc (1, 0) and gives (0.5, 0, 1).
    const glm::vec3 inCamera(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    return {camera.position, glm::normalize(camera.rotation * inCamera)};
}

// The narrowest kind in `types` that the point at `local` on `plane` satisfies.
TrackableType KindAt(const ARPlane& plane, const glm::vec2& local, TrackableType types) {
    // Tested from narrowest to widest, so a point inside both polygon and bounds reports the
    // polygon if that was asked for.
    if (Includes(types, TrackableType::PlaneWithinPolygon) && plane.PolygonContains(local)) {
        return TrackableType::PlaneWithinPolygon;
    }
    if (Includes(types, TrackableType::PlaneWithinBounds) && plane.BoundsContain(local)) {
        return TrackableType::PlaneWithinBounds;
    }
    if (Includes(types, TrackableType::PlaneWithinInfinity)) return TrackableType::PlaneWithinInfinity;
    return TrackableType::None;
}

std::optional<ARRaycastHit> Cast(const Ray& ray, const ARPlane& plane, TrackableType types) {
    const glm::vec3 normal = plane.Normal();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;  // running along the plane
    // Seen from behind, numerator and divisor both change sign, so either side gives the same
    // distance: 1.5 m above a floor, looking straight down, it is -1.5 / -1 = 1.5.
    const float distance = glm::dot(plane.pose.position - ray.origin, normal) / facing;
    // Drops planes behind the camera; written negated so that a NaN distance is dropped too.
    if (!(distance > 0.0f)) return std::nullopt;
    const glm::vec3 point = ray.origin + ray.direction * distance;
    const TrackableType kind = KindAt(plane, plane.ToPlaneSpace(point), types);
    if (kind == TrackableType::None) return std::nullopt;
    return ARRaycastHit{plane.trackableId, Pose{point, plane.pose.rotation}, distance, kind};
}

}  // namespace

bool ARRaycastManager::Raycast(const glm::vec2& screenPoint, std::vector<ARRaycastHit>& hits,
                               TrackableType types) const {
    hits.clear();
    const ARTrackingDevice& device = Platform::Get<ARTrackingDevice>();
    const Ray ray = ScreenRay(device, screenPoint);
    for (const ARPlane& plane : device.Planes()) {
        const std::optional<ARRaycastHit> hit = Cast(ray, plane, types);
        // No hit means the ray misses the plane or no requested kind holds the point.
        if (!hit) continue;
        // Inserted in order, after any as near: equal distances keep the planes' order.
        const auto at = std::upper_bound(hits.begin(), hits.end(), hit->distance,
                                         [](float distance, const ARRaycastHit& h) { return distance < h.distance; });
        hits.insert(at, *hit);
    }
    return !hits.empty();
}

}  // namespace Engine
