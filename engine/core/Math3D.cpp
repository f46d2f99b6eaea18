#include "engine/core/Math3D.h"

#include "engine/core/Trig.h"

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
    // R = Ry * Rx * Rz, in double: near the gimbal lock heading and roll come from entries of
    // the size of cos(pitch), which float rounding would swamp. Below the lock threshold (the
    // rounding of a float quaternion) the pitch counts as exactly +/-90.
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    // m[col][row]: (row 1, col 2) = -sin(pitch); (row 0, col 2) and (row 2, col 2) = cos(pitch) * (sin, cos)(heading).
    double cosPitch = std::hypot(m[2][0], m[2][2]);
    double pitch = std::atan2(-m[2][1], cosPitch);
    double heading;
    double roll;
    if (cosPitch > 1e-6) {
        heading = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: only heading -/+ roll is defined; fold the roll into the heading.
        heading = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0;
    }
    return {Wrap360(static_cast<float>(glm::degrees(pitch))), Wrap360(static_cast<float>(glm::degrees(heading))),
            Wrap360(static_cast<float>(glm::degrees(roll)))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: keep the world right (a pure pitch), which is also where
        // looking nearly straight up or down from ahead tends; forward when that is along right.
        glm::vec3 keep = std::abs(f.x) < 0.9f ? Right : Forward;
        r = keep - glm::dot(keep, f) * f;
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
    float cross = from.x * to.y - from.y * to.x;
    float dot = from.x * to.x + from.y * to.y;
    return glm::degrees(Trig::Atan2(cross, dot));
}

float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta <= -180.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

glm::mat4 Perspective(float fieldOfViewRadians, float aspect, float nearPlane, float farPlane) {
    const float tanHalf = Trig::Tan(fieldOfViewRadians / 2.0f);
    glm::mat4 projection(0.0f);
    projection[0][0] = 1.0f / (aspect * tanHalf);
    projection[1][1] = 1.0f / tanHalf;
    projection[2][2] = farPlane / (farPlane - nearPlane);
    projection[2][3] = 1.0f;
    projection[3][2] = -(farPlane * nearPlane) / (farPlane - nearPlane);
    return projection;
}

}  // namespace Engine::Math3D
