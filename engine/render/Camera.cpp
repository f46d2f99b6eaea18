/*
 * Derives the camera's two matrices from its transform and lens fields, and lists its fields for a
 * visitor. The matrices are computed on every call, and bad lens values are replaced only in the
 * result, never in the stored fields.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Rotates first, then moves; scale is left out so that a scaled parent cannot distort the
    // view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    constexpr float minNear = 1e-4f;
    // The finite test must precede the clamp, which would let NaN through. 200 becomes 179, NaN
    // becomes 60.
    const float fov = std::clamp(std::isfinite(fieldOfView_) ? fieldOfView_ : 60.0f, 1.0f, 179.0f);
    const float nearPlane = std::isfinite(nearClipPlane_) ? std::max(nearClipPlane_, minNear) : minNear;
    // The margin keeps the depth range from collapsing to zero: near 0.1 with far 0.05 gives a far
    // plane of 100.
    const float farPlane = std::isfinite(farClipPlane_) && farClipPlane_ > nearPlane * 1.001f ? farClipPlane_
                                                                                             : nearPlane * 1000.0f;
    const float safeAspect = std::isfinite(aspect) && aspect > 0 ? aspect : 1.0f;
    // Left-handed with depth 0..1 (the build configures glm so): +z in front of the eye.
    return glm::perspective(glm::radians(fov), safeAspect, nearPlane, farPlane);
}

void Camera::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("fieldOfView", fieldOfView_);
    visitor.Field("nearClipPlane", nearClipPlane_);
    visitor.Field("farClipPlane", farClipPlane_);
    visitor.Field("clearFlags", clearFlags_);
    visitor.Field("backgroundColor", backgroundColor_);
    visitor.Field("targetTexture", targetTexture_);
    visitor.Field("depth", depth_);
}

}  // namespace Engine
