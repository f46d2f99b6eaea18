/*
 * Turns raw 64-bit draws from one seeded generator into random numbers, points and directions.
 * Every draw advances the shared random_, so the same seed repeats its errors only if calls come
 * in the same order.
 */
#include "sim/room/TrackingNoise.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Sim {

float TrackingNoise::Between(float low, float high) {
    // 24 bits fill a float's mantissa, so every value drawn is below 1.
    const float unit = static_cast<float>(random_() >> 40) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

glm::vec3 TrackingNoise::InCube() { return {Between(-1, 1), Between(-1, 1), Between(-1, 1)}; }

glm::vec3 TrackingNoise::Across(const glm::vec3& normal) {
    // The helper must not be nearly parallel to the normal, or the cross product shrinks toward
    // zero and cannot be normalized. A floor's normal (0, 1, 0) therefore takes the x axis.
    const glm::vec3 helper = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(normal, helper)), v = glm::cross(normal, u);
    const float angle = Between(0, glm::two_pi<float>());
    return u * std::cos(angle) + v * std::sin(angle);
}

glm::vec3 TrackingNoise::Direction() {
    // A uniform z with a uniform angle covers the sphere evenly; two uniform angles would crowd
    // the poles.
    const float z = Between(-1, 1), angle = Between(0, glm::two_pi<float>());
    const float r = std::sqrt(1 - z * z);
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace Sim
