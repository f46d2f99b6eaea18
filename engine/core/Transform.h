/*
 * Holds one object's placement as three local values and offers world-space views of them. Only
 * the local values are state: reading a world property combines them with those of the parents,
 * and setting one converts it to local form first. Position goes through a virtual pair, which
 * lets a derived class supply it in another way.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/PictureRevision.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

// Position, rotation and scale of an object relative to its parent (left-handed, y up).
class Transform : public Component {
public:
    Transform* Parent() const;

    virtual glm::vec3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const glm::vec3& position) { PictureRevision::Assign(localPosition_, position); }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation) {
        // Keeps the stored rotation at unit length, so rounding errors do not build up over
        // repeated Rotate calls.
        PictureRevision::Assign(localRotation_, glm::normalize(rotation));
    }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) { PictureRevision::Assign(localScale_, scale); }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // Scale along the object's own axes as seen from the world (ignores skew).
    glm::vec3 LossyScale() const;

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    // Turns the object so that its forward points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Rotate(const glm::vec3& axis, float degrees);

    // With worldPositionStays the local values are recomputed to keep the world placement; without
    // it they stay as they are, and the object is placed by them under its new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    int ChildCount() const;
    Transform& GetChild(int index) const;

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    glm::mat4 LocalMatrix() const;

    // May differ from LocalPosition() in a class that overrides it, so LocalMatrix reads the
    // method instead.
    glm::vec3 localPosition_{0, 0, 0};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
};

}  // namespace Engine
