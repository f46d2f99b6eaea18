#pragma once

// The one place for the 3D conventions: world y is up, +z forward, +x right; rotations are
// left-handed, so a positive angle about up turns forward toward right. Euler angles are degrees
// applied roll (z), then pitch (x), then heading (y).

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine::Math3D {

inline constexpr glm::vec3 Right{1, 0, 0};
inline constexpr glm::vec3 Up{0, 1, 0};
inline constexpr glm::vec3 Forward{0, 0, 1};

// Rotation of `degrees` about `axis`; positive turns forward toward right about up.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// The rotation made of roll about z, then pitch about x, then heading about y (all degrees).
glm::quat Euler(const glm::vec3& degrees);

// Euler angles (degrees, each in [0, 360)) that Euler() turns back into `rotation`.
glm::vec3 EulerAngles(const glm::quat& rotation);

// The rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity; a forward parallel to up keeps forward and the world right
// (looking straight up or down is a pure pitch).
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Up);

// Signed angle in degrees from a to b, counter-clockwise positive (screen convention, y up).
float SignedAngle(const glm::vec2& from, const glm::vec2& to);

// Smallest difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// The projection of a camera looking along +z with this vertical field of view (radians) and
// aspect (width over height), depth 0 at the near plane and 1 at the far one: glm's left-handed,
// zero-to-one perspective, with a tangent that is the same on every processor (Trig).
glm::mat4 Perspective(float fieldOfViewRadians, float aspect, float nearPlane, float farPlane);

}  // namespace Engine::Math3D
