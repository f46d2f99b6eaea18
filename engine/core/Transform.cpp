/*
 * Derives world values on demand from the local ones by recursing through the parents up to the
 * root. No world value is stored, so a change to a parent shows in its children at the next read,
 * at a cost that grows with depth. World setters turn their value into the parent's space and pass
 * it to the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math3D.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <limits>
#include <string>

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::LocalEulerAngles() const { return Math3D::EulerAngles(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    PictureRevision::Assign(localRotation_, Math3D::Euler(degrees));
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the point (1, 0, 0) becomes (7, 0, 0). LocalPosition() is virtual, so an overriding
// class's position counts here.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), LocalPosition());
    m = m * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

// Needs a scale without a zero on any axis, here and in every parent; otherwise the matrix has no
// inverse.
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld() * glm::vec4(0, 0, 0, 1)); }

void Transform::SetPosition(const glm::vec3& position) {
    Transform* parent = Parent();
    // Under a root parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) is stored
    // as (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse must stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::EulerAngles() const { return Math3D::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Math3D::Euler(degrees)); }

glm::vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Right() const { return Rotation() * Math3D::Right; }
glm::vec3 Transform::Up() const { return Rotation() * Math3D::Up; }
glm::vec3 Transform::Forward() const { return Rotation() * Math3D::Forward; }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1));
}

// Rotation only: position and scale have no effect, so the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    SetRotation(Math3D::LookRotation(target - Position(), worldUp));
}

void Transform::Rotate(const glm::vec3& axis, float degrees) {
    // Multiplying on the right turns about the object's own axis; the reverse order would take the
    // axis in the parent's space.
    SetLocalRotation(localRotation_ * Math3D::AngleAxis(degrees, axis));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Read before the move, since the same local values give other world values under the new
    // parent.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    GetGameObject().SetParent(parent ? &parent->GetGameObject() : nullptr);
    if (!worldPositionStays) return;
    SetRotation(rotation);
    SetPosition(position);
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // Divides axis by axis: world scale 6 under a parent of scale 2 gives 3. The parent's scale
    // must have no zero.
    SetLocalScale(scale / parentScale);
}

int Transform::GetSiblingIndex() const { return GetGameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { GetGameObject().SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { GetGameObject().SetSiblingIndex(std::numeric_limits<int>::max()); }

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform& Transform::GetChild(int index) const {
    const auto& children = GetGameObject().Children();
    // The signed check comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(children.size())) {
        throw ArgumentError("GetChild(" + std::to_string(index) + ") on '" + GetGameObject().Path() + "': it has " +
                            std::to_string(children.size()) + " children");
    }
    return children[static_cast<std::size_t>(index)]->GetTransform();
}

void Transform::DescribeFields(FieldVisitor& visitor) {
    visitor.Field("localPosition", localPosition_);
    visitor.Field("localRotation", localRotation_);
    visitor.Field("localScale", localScale_);
}

}  // namespace Engine
