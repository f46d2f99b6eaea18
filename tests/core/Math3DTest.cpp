/*
 * Checks the Math3D rotation, angle and projection functions against hand-worked results in a
 * left-handed space where x points right, y up and z ahead. Tables of cases run through the
 * functions and are compared with a tolerance, as the results are floats. Vectors are compared by
 * distance and rotations by their effect, since two quaternions or two sets of angles can stand
 * for one turn. Euler is pinned down by the axes it moves, because the round-trip and
 * look-rotation checks build their expected values with it.
 */
#include "engine/core/Math3D.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr glm::vec3 Down{0, -1, 0};
constexpr glm::vec3 Left{-1, 0, 0};
constexpr glm::vec3 Back{0, 0, -1};

void ExpectVec(const glm::vec3& got, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(got - expected), tolerance) << glm::to_string(got) << " vs " << glm::to_string(expected);
}

// Two quaternions that turn every vector alike (q and -q are the same rotation).
void ExpectSameRotation(const glm::quat& got, const glm::quat& expected, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and abs() lets q match -q. The default 1e-4 thus allows a turn of about 1.6 degrees, and the
    // 1e-6 of the round trip about 0.16.
    EXPECT_GT(std::abs(glm::dot(got, expected)), 1 - tolerance)
        << glm::to_string(got) << " vs " << glm::to_string(expected);
}

TEST(Math3DTest, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 vector;
        glm::vec3 expected;
    };
    // The composed cases tell the order apart. Roll 90 then pitch 90 takes right to up and then up
    // to forward; pitching first would leave right alone and the roll would end at up.
    const Case cases[] = {
        {"heading +90 turns forward to right", {0, 90, 0}, Math3D::Forward, Math3D::Right},
        {"heading +90 turns right to back", {0, 90, 0}, Math3D::Right, Back},
        {"heading -90 turns forward to left", {0, -90, 0}, Math3D::Forward, Left},
        {"pitch +90 turns forward to down", {90, 0, 0}, Math3D::Forward, Down},
        {"pitch +90 turns up to forward", {90, 0, 0}, Math3D::Up, Math3D::Forward},
        {"roll +90 turns right to up", {0, 0, 90}, Math3D::Right, Math3D::Up},
        {"roll +90 keeps forward", {0, 0, 90}, Math3D::Forward, Math3D::Forward},
        // Order: roll first, then pitch, then heading.
        {"roll then heading", {0, 90, 90}, Math3D::Right, Math3D::Up},
        {"pitch then heading", {90, 90, 0}, Math3D::Up, Math3D::Right},
        {"roll then pitch", {90, 0, 90}, Math3D::Right, Math3D::Forward},
        {"heading 45 halves forward and right", {0, 45, 0}, Math3D::Forward, glm::normalize(glm::vec3(1, 0, 1))},
        {"pitch 30 dips forward", {30, 0, 0}, Math3D::Forward, {0, -0.5f, std::sqrt(3.0f) / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVec(Math3D::Euler(c.euler) * c.vector, c.expected);
    }
    ExpectVec(Math3D::AngleAxis(90, {0, 2, 0}) * Math3D::Forward, Math3D::Right);  // the axis need not be unit
}

TEST(Math3DTest, EulerAnglesUndoEuler) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 expected;  // in [0, 360); NaN x: compare the rotation only
    };
    const float any = std::numeric_limits<float>::quiet_NaN();
    // At pitch 90 heading and roll turn about the same axis, so only 30 - 40 = -10 matters, given
    // as heading 350 with roll 0; at -90 they add up to 70. A pitch of 120 lies past the vertical
    // and comes back as 180 - 120 = 60, with heading and roll turned by 180.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 200, 350}, {10, 200, 350}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{-0.001f, 0, 0}, {359.999f, 0, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89, 10, 20}, {271, 10, 20}},
        // Gimbal lock: the roll folds into the heading.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},
        {{-90, 30, 40}, {270, 70, 0}},
        // Near the lock the angles may trade, the rotation may not.
        {{89.9f, 30, 40}, {any, 0, 0}},
        {{89.99f, 30, 40}, {any, 0, 0}},
        {{-89.95f, 120, 250}, {any, 0, 0}},
        {{89.8f, 30, 170}, {any, 0, 0}},
        {{-89.7f, 300, 175}, {any, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}},
        {{200, 100, 300}, {any, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(glm::to_string(c.euler));
        const glm::quat q = Math3D::Euler(c.euler);
        const glm::vec3 angles = Math3D::EulerAngles(q);
        ExpectSameRotation(Math3D::Euler(angles), q, 1e-6f);
        for (int i = 0; i < 3; ++i) {
            // The range is half open: a tiny negative angle plus 360 can round to exactly 360 in a
            // float, and that must not come out.
            EXPECT_GE(angles[i], 0.0f);
            EXPECT_LT(angles[i], 360.0f);
        }
        if (std::isnan(c.expected.x)) continue;
        // DeltaAngle measures around the circle, so 359.9999 counts as close to 0, where a plain
        // difference would be almost 360.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Math3D::DeltaAngle(angles[i], c.expected[i]), 0.0f, 2e-3f) << "axis " << i;
    }
}

TEST(Math3DTest, LookRotationFacesForwardWithUpAsNearAsPossible) {
    struct Case {
        const char* name;
        glm::vec3 forward;
        glm::vec3 up;
        glm::quat expected;
    };
    // Forward needs no unit length, as {3, 0, 3} shows. Only the part of up square to forward
    // counts, so {0, 1, 1} leaves the view unrolled. A zero forward has no direction and gives the
    // identity.
    const Case cases[] = {
        {"straight ahead", Math3D::Forward, Math3D::Up, glm::quat(1, 0, 0, 0)},
        {"to the right", Math3D::Right, Math3D::Up, Math3D::Euler({0, 90, 0})},
        {"behind", Back, Math3D::Up, Math3D::Euler({0, 180, 0})},
        {"half right", {3, 0, 3}, Math3D::Up, Math3D::Euler({0, 45, 0})},
        {"dipping 45", {0, -1, 1}, Math3D::Up, Math3D::Euler({45, 0, 0})},
        {"up that leans", Math3D::Forward, {0, 1, 1}, glm::quat(1, 0, 0, 0)},
        {"rolled by a sideways up", Math3D::Forward, Left, Math3D::Euler({0, 0, 90})},
        // Looking along up: a pure pitch, the limit of looking nearly straight up or down from ahead.
        {"straight down", Down, Math3D::Up, Math3D::Euler({90, 0, 0})},
        {"straight up", Math3D::Up, Math3D::Up, Math3D::Euler({-90, 0, 0})},
        {"zero forward", {0, 0, 0}, Math3D::Up, glm::quat(1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::quat q = Math3D::LookRotation(c.forward, c.up);
        ExpectSameRotation(q, c.expected);
        // The dot product check has only a lower bound, so the length needs a check of its own.
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
        // Normalizing a zero vector would divide by zero.
        if (glm::length(c.forward) > 0) ExpectVec(q * Math3D::Forward, glm::normalize(c.forward));
    }
}

TEST(Math3DTest, SignedAndDeltaAngles) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Results lie in (-180, 180]: 180 to 0 is -180 and comes out as +180, and -720 to 30 is 750,
    // less two full turns 30.
    const Case deltas[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180}, {-720, 30, 30}};
    for (const auto& c : deltas)
        EXPECT_NEAR(Math3D::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " to " << c.target;
    EXPECT_NEAR(Math3D::SignedAngle({1, 0}, {0, 1}), 90, 1e-4f);  // counter-clockwise, y up
    EXPECT_NEAR(Math3D::SignedAngle({1, 0}, {0, -1}), -90, 1e-4f);
    EXPECT_NEAR(Math3D::SignedAngle({1, 1}, {-1, -1}), 180, 1e-3f);
}

// A point on the field's top and right edges lands on clip space's, the near plane at depth 0 and
// the far one at 1, whatever the field and the screen's shape.
TEST(Math3DTest, PerspectiveMapsTheFieldsEdgesAndDepthRange) {
    struct Case {
        float fieldOfViewDegrees, aspect;
    };
    for (const Case c : {Case{60, 1.0f}, Case{45, 9.0f / 19.5f}, Case{90, 19.5f / 9.0f}}) {
        const float nearPlane = 0.05f, farPlane = 50.0f, distance = 3.0f;
        // Perspective takes radians, unlike Euler and AngleAxis, which take degrees.
        const glm::mat4 projection =
            Math3D::Perspective(glm::radians(c.fieldOfViewDegrees), c.aspect, nearPlane, farPlane);
        // Aspect is width over height, so it scales the half height into the half width. For 90
        // degrees at distance 3 the half height is 3 * tan(45) = 3, and with 19.5 / 9 the half
        // width is 6.5.
        const float halfHeight = distance * std::tan(glm::radians(c.fieldOfViewDegrees) / 2);
        const auto ndc = [&](const glm::vec3& point) {
            const glm::vec4 clip = projection * glm::vec4(point, 1);
            return glm::vec3(clip) / clip.w;
        };
        SCOPED_TRACE(c.fieldOfViewDegrees);
        // The expected depth comes from the point straight ahead at the same distance, so this
        // also checks that depth does not change towards the edges.
        ExpectVec(ndc({halfHeight * c.aspect, halfHeight, distance}), {1, 1, ndc({0, 0, distance}).z});
        EXPECT_NEAR(ndc({0, 0, nearPlane}).z, 0, 1e-5f);
        EXPECT_NEAR(ndc({0, 0, farPlane}).z, 1, 1e-5f);
    }
}

}  // namespace
}  // namespace Engine
