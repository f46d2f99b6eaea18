#include "ar/SoftShadow.h"

#include "ar/TVHolderController.h"

#include "engine/content/Picture.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Just off the surface, so that the set's own faces stay in front of it.
constexpr float Lift = 0.002f;
constexpr int PictureWidth = 128;

// How dark the shadow is at `t` (0 at an edge of the picture, 0.5 at its middle) with a penumbra
// `fade` wide, as a share of the picture, rising smoothly from the edge.
float Darkness(float t, float fade) {
    const float x = std::clamp(std::min(t, 1.0f - t) / fade, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

// A white picture whose alpha is the shadow of a rectangle with soft edges; `fade` is the penumbra's
// share of the picture across and along.
std::shared_ptr<Engine::Picture> ShadowPicture(glm::vec2 size, glm::vec2 fade) {
    const int height = std::clamp(static_cast<int>(std::lround(PictureWidth * size.y / size.x)), 8, PictureWidth * 2);
    auto picture = std::make_shared<Engine::Picture>(PictureWidth, height, Engine::Rgba8{255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        const float v = Darkness((static_cast<float>(y) + 0.5f) / static_cast<float>(height), fade.y);
        std::uint8_t* row = picture->Row(y);
        for (int x = 0; x < PictureWidth; ++x) {
            const float u = Darkness((static_cast<float>(x) + 0.5f) / PictureWidth, fade.x);
            row[x * 4 + 3] = static_cast<std::uint8_t>(std::lround(255.0f * u * v));
        }
    }
    return picture;
}

}  // namespace

void SoftShadow::HandleAnchorUpdated() {
    if (!shadow) return;
    Engine::GameObject& object = shadow->GetGameObject();
    const std::optional<SetBounds> bounds = Holder()->InManualMode() ? std::nullopt : MeasureSet();
    object.SetActive(bounds.has_value());
    if (!bounds) return;

    // The anchor parent's origin lies on the surface: its forward runs into a wall, its up out of
    // a floor.
    const bool hanging = SetHangs();
    const glm::vec3 centre = bounds->Center(), extent = bounds->Size();
    const glm::vec2 outline = hanging ? glm::vec2(extent.x, extent.y) : glm::vec2(extent.x, extent.z);
    const glm::vec2 size = outline + 2.0f * softness;
    Engine::Transform& transform = object.GetTransform();
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (hanging) {
        shadow->SetMesh(Engine::MeshKind::Quad);
        shadow->SetSize({size.x, size.y, 0});
        transform.SetLocalPosition({centre.x, centre.y - drop, -Lift});
    } else {
        shadow->SetMesh(Engine::MeshKind::Plane);
        shadow->SetSize({size.x, 0, size.y});
        transform.SetLocalPosition({centre.x, Lift, centre.z});
    }
    // Placing the set again while a finger stays down lays it out every frame: the picture is made
    // again only for another size.
    if (size != pictureSize || !shadow->Texture()) shadow->SetTexture(ShadowPicture(size, 2.0f * softness / size));
    pictureSize = size;
}

void SoftShadow::DescribeFields(Engine::FieldVisitor& visitor) {
    AnchoringFollower::DescribeFields(visitor);
    visitor.Field("shadow", shadow);
    visitor.Field("softness", softness);
    visitor.Field("drop", drop);
}
