/*
 * Checks a transform hierarchy against poses worked out by hand. Local values set on a child under
 * a moved, turned and scaled parent must give the expected world pose, and world values set on it
 * must come back as the matching local ones. Comparisons allow a small tolerance because the
 * results pass through float arithmetic.
 */
#include "engine/core/Transform.h"

#include "engine/core/Math3D.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

namespace Engine {
namespace {

void ExpectVec(const glm::vec3& got, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::length(got - expected), tolerance) << glm::to_string(got) << " vs " << glm::to_string(expected);
}

// A quaternion and its negative describe the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so this limit accepts
// a difference of about half a degree.
void ExpectSameRotation(const glm::quat& got, const glm::quat& expected) {
    EXPECT_GT(std::abs(glm::dot(got, expected)), 1 - 1e-5f)
        << glm::to_string(got) << " vs " << glm::to_string(expected);
}

// A parent at (10, 0, 0), turned 90 degrees to the right and scaled by 2, with one child.
class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale({2, 2, 2});
    }

    // Members are initialised in this order: the scene has to come first because the references
    // below are taken from it, and the constructor body already uses them.
    Scene scene{"transforms"};
    GameObject& parentObject = scene.CreateObject("Parent");
    GameObject& childObject = parentObject.CreateChild("Child");
    Transform& parent = parentObject.GetTransform();
    Transform& child = childObject.GetTransform();
};

TEST_F(TransformTest, WorldPositionGoesThroughTheParentsScaleRotationAndPosition) {
    struct Case {
        glm::vec3 local;
        glm::vec3 world;
    };
    // Heading +90 turns +x to -z and +z to +x; the scale doubles every distance.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}}, {{1, 0, 0}, {10, 0, -2}}, {{0, 0, 1}, {12, 0, 0}},
        {{0, 3, 0}, {10, 6, 0}}, {{1, 1, 1}, {12, 2, -2}},
    };
    // Traced for (1, 1, 1): scaling gives (2, 2, 2), the turn gives (2, 2, -2), and adding the
    // parent's position gives (12, 2, -2).
    for (const auto& c : cases) {
        SCOPED_TRACE(glm::to_string(c.local));
        child.SetLocalPosition(c.local);
        ExpectVec(child.Position(), c.world);
        ExpectVec(parent.TransformPoint(c.local), c.world);
        ExpectVec(parent.InverseTransformPoint(c.world), c.local);
        // Moves the child away first; otherwise the last check would pass on the value set above
        // even if SetPosition did nothing.
        child.SetLocalPosition({7, 7, 7});
        child.SetPosition(c.world);
        ExpectVec(child.LocalPosition(), c.local);
    }
}

TEST_F(TransformTest, RotationsComposeFromTheParent) {
    child.SetLocalEulerAngles({0, 90, 0});
    ExpectSameRotation(child.Rotation(), Math3D::Euler({0, 180, 0}));
    ExpectVec(child.EulerAngles(), {0, 180, 0});
    ExpectVec(child.Forward(), {0, 0, -1});
    ExpectVec(child.Right(), {-1, 0, 0});
    ExpectVec(child.Up(), {0, 1, 0});
    // This is a world rotation, so the parent's heading of 90 has to be taken out of the local
    // one: 0 - 90 reads back as 270.
    child.SetRotation(Math3D::Euler({30, 0, 0}));
    ExpectVec(child.LocalEulerAngles(), {30, 270, 0}, 1e-3f);
    ExpectVec(child.Forward(), {0, -0.5f, std::sqrt(3.0f) / 2});
    ExpectVec(child.LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, DirectionsTurnButDoNotScaleOrMove) {
    // As a point, (0, 0, 1) would land on (12, 0, 0); as a direction it keeps length 1 and ignores
    // the parent's position.
    ExpectVec(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectVec(parent.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
    child.SetLocalEulerAngles({0, 0, 90});  // rolled: its up points left
    child.Rotate({0, 1, 0}, 90);            // about its own up
    // Measured in the parent's space to take out its own turn. Turning about the parent's up
    // instead would give (1, 0, 0).
    ExpectVec(parentObject.GetTransform().InverseTransformDirection(child.Forward()), {0, 1, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.SetPosition({0, 0, 0});
    child.LookAt({5, 0, 5});
    ExpectVec(child.Forward(), glm::normalize(glm::vec3(1, 0, 1)));
    ExpectVec(child.EulerAngles(), {0, 45, 0}, 1e-3f);
    // Straight down is parallel to the world's up axis, so the target fixes no heading, and only
    // the forward vector is checked.
    child.LookAt({0, -3, 0});
    ExpectVec(child.Forward(), {0, -1, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOneOnRequest) {
    auto& other = scene.CreateObject("Other").GetTransform();
    other.SetLocalPosition({0, 5, 0});
    other.SetLocalEulerAngles({0, -90, 0});
    other.SetLocalScale({4, 4, 4});
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({10, 20, 0});
    const glm::vec3 position = child.Position();
    const glm::quat rotation = child.Rotation();

    child.SetParent(&other);
    EXPECT_EQ(child.Parent(), &other);
    ExpectVec(child.Position(), position);
    ExpectSameRotation(child.Rotation(), rotation);
    ExpectVec(child.LossyScale(), {2, 2, 2});
    // The world scale of 2 under a parent scaled by 4 needs a local scale of 2 / 4 = 0.5.
    ExpectVec(child.LocalScale(), {0.5f, 0.5f, 0.5f});

    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectVec(child.Position(), position);
    ExpectVec(child.LocalPosition(), position);

    const glm::vec3 local = child.LocalPosition();
    // Passing false leaves the local values untouched, so the child jumps in the world to wherever
    // the new parent puts them.
    child.SetParent(&other, false);
    ExpectVec(child.LocalPosition(), local);
    ExpectVec(child.Position(), other.TransformPoint(local));
}

}  // namespace
}  // namespace Engine
