/*
 * Builds a camera's view and projection matrices from its transform and fields, and decides which
 * layers it draws. Hidden layers pass one shared check: the setter throws before storing anything,
 * while Awake logs a bad entry and keeps the list. Unusable projection values are corrected on
 * each ProjectionMatrix call, so the fields keep what was authored.
 */
#include "engine/render/Camera.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The result points into `layers` and holds while that vector is unchanged; nullptr means every
// entry is a layer.
const int* FirstNonLayer(const std::vector<int>& layers) {
    const auto found =
        std::ranges::find_if(layers, [](int layer) { return layer < 0 || layer >= GameObject::LayerCount; });
    return found == layers.end() ? nullptr : &*found;
}

std::string NotALayer(const Camera& camera, int layer) {
    return fmt::format("Camera on '{}': hiddenLayers holds {}, which is no layer (0 to 31)",
                       camera.GetGameObject().Path(), layer);
}

}  // namespace

void Camera::SetHiddenLayers(std::vector<int> layers) {
    if (const int* bad = FirstNonLayer(layers)) throw ArgumentError(NotALayer(*this, *bad));
    PictureRevision::Assign(hiddenLayers_, std::move(layers));
}

bool Camera::Draws(int layer) const { return std::ranges::find(hiddenLayers_, layer) == hiddenLayers_.end(); }

void Camera::Awake() {
    if (const int* bad = FirstNonLayer(hiddenLayers_)) Log::Error(NotALayer(*this, *bad));
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Rotates first, then moves; the inverse therefore takes the camera's own position to the
    // origin.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    constexpr float minNear = 1e-4f;
    // The finite test comes first because clamp would let NaN through: NaN gives 60, 200 gives
    // 179.
    const float fov = std::clamp(std::isfinite(fieldOfView_) ? fieldOfView_ : 60.0f, 1.0f, 179.0f);
    const float nearPlane = std::isfinite(nearClipPlane_) ? std::max(nearClipPlane_, minNear) : minNear;
    // The 0.1% margin keeps the planes apart, since a perspective depth mapping divides by their
    // distance. A near plane of 0.1 with a far plane of 0.05 gives a far plane of 100.
    const float farPlane =
        std::isfinite(farClipPlane_) && farClipPlane_ > nearPlane * 1.001f ? farClipPlane_ : nearPlane * 1000.0f;
    // A target of zero height has no usable ratio and is treated as square.
    const float safeAspect = std::isfinite(aspect) && aspect > 0 ? aspect : 1.0f;
    return Math3D::Perspective(glm::radians(fov), safeAspect, nearPlane, farPlane);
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
    visitor.Field("hiddenLayers", hiddenLayers_);
}

}  // namespace Engine
