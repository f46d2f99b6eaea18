#include "engine/core/Math3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace Engine::Math3D {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave a value a hair under 360 that means 0.
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

glm::vec3 EulerAngles(const glm::quat& q) {
    // Columns of the rotation matrix R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; element (row 1, col 2) = -sin(pitch).
    float sinPitch = -m[2][1];
    sinPitch = glm::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float heading;
    float roll;
    if (std::abs(sinPitch) < 0.99999f) {
        heading = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the heading.
        heading = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(heading)), Wrap360(glm::degrees(roll))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: any right works, take one perpendicular to forward.
        r = glm::cross(std::abs(f.x) < 0.9f ? Right : Forward, f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    return glm::degrees(std::atan2(cross, dot));
}

float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace Engine::Math3D
