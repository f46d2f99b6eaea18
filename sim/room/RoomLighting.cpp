/*
 * Adds up the light at one point: the ambient light scaled by how open the surroundings are, then
 * each light the surface faces, weakened by angle, distance and shadow. The constructor prepares
 * one fixed set of directions about +y, which Openness turns onto the normal of each point.
 * Openness and Visibility both cast into geometry built without emissive parts, so a lamp's
 * glowing body does not shade its own light.
 */
#include "sim/room/RoomLighting.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

// Where shadow rays aim on a light's sphere: its centre and four points around it.
constexpr std::array<glm::vec3, 5> LightSamples{glm::vec3(0, 0, 0), glm::vec3(0.94f, 0.33f, 0),
                                                glm::vec3(-0.47f, 0.33f, 0.82f), glm::vec3(-0.47f, 0.33f, -0.82f),
                                                glm::vec3(0, -1, 0)};

// Rays start this far off the surface so that they do not meet it.
constexpr float Lift = 0.002f;

}  // namespace

RoomLighting::RoomLighting(const VirtualRoom& room) : room_(room), shadowCasters_(room, RoomGeometry::Parts::Unlit) {
    // Even in area around the pole (cosine weighted): a spiral by the golden angle.
    for (int i = 0; i < AmbientRays; ++i) {
        // r squared grows evenly with i, from 0.5 / 12 = 0.042 for the first ray to 11.5 / 12 =
        // 0.958 for the last, so each ray stands for an equal share of the disc. The height below
        // completes a unit vector, which Openness needs to compare hit distances with
        // AmbientReach.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / AmbientRays);
        const float phi = static_cast<float>(i) * 2.39996f;
        hemisphere_[static_cast<std::size_t>(i)] = {r * std::cos(phi), std::sqrt(1.0f - r * r), r * std::sin(phi)};
    }
}

glm::vec3 RoomLighting::At(const glm::vec3& point, const glm::vec3& normal) const {
    const glm::vec3 origin = point + normal * Lift;
    const float ambient = room_.ambient * (EnclosedAmbient + (1.0f - EnclosedAmbient) * Openness(origin, normal));
    glm::vec3 light(ambient);
    for (const RoomLight& lamp : room_.lights) {
        const glm::vec3 toLight = lamp.position - point;
        const float distance = glm::length(toLight);
        const float facing = distance > 0 ? glm::dot(normal, toLight / distance) : 1.0f;
        if (!(facing > 0)) continue;
        // 1 at the light, 1/2 at `reach` and 1/5 at twice that: `reach` is no cut-off.
        const float falloff = 1.0f / (1.0f + (distance / lamp.reach) * (distance / lamp.reach));
        const float strength = lamp.intensity * facing * falloff * Visibility(origin, lamp);
        light += glm::vec3(lamp.color.r, lamp.color.g, lamp.color.b) * strength;
    }
    return light;
}

std::size_t RoomLighting::TestsPerPoint() const {
    const std::size_t rays = static_cast<std::size_t>(AmbientRays) + room_.lights.size() * LightSamples.size();
    return rays * shadowCasters_.Count();
}

float RoomLighting::Openness(const glm::vec3& origin, const glm::vec3& normal) const {
    const glm::quat toNormal = glm::rotation(glm::vec3(0, 1, 0), normal);
    float blocked = 0;
    for (const glm::vec3& direction : hemisphere_) {
        if (const auto hit = shadowCasters_.Cast(origin, toNormal * direction, AmbientReach)) {
            // Nearer things block more: a hit at 0.1 of the 0.5 reach counts as 0.8 of a ray.
            blocked += 1.0f - hit->distance / AmbientReach;
        }
    }
    return 1.0f - blocked / AmbientRays;
}

float RoomLighting::Visibility(const glm::vec3& origin, const RoomLight& light) const {
    int seen = 0;
    for (const glm::vec3& offset : LightSamples) {
        const glm::vec3 toSample = light.position + offset * light.radius - origin;
        const float distance = glm::length(toSample);
        // Ending the ray at the sample keeps things beyond the light from shading it. A sample
        // right at the origin gives no direction to cast along and counts as seen.
        if (!(distance > 0) || !shadowCasters_.Cast(origin, toSample / distance, distance)) ++seen;
    }
    return static_cast<float>(seen) / LightSamples.size();
}

}  // namespace Sim
