#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <random>

namespace Sim {

// The seeded chance behind phone-like tracking: the same seed gives the same errors everywhere,
// as mt19937_64's output is fixed by the standard (its distributions are not, so none is used).
class TrackingNoise {
public:
    explicit TrackingNoise(std::uint64_t seed) : random_(seed) {}

    // Uniform in [low, high).
    float Between(float low, float high);
    // Uniform in [-1, 1) on each axis.
    glm::vec3 InCube();
    // A unit vector square to `normal` (unit length), in a uniformly chosen direction.
    glm::vec3 Across(const glm::vec3& normal);
    // A unit vector in a uniformly chosen direction.
    glm::vec3 Direction();

private:
    std::mt19937_64 random_;
};

}  // namespace Sim
