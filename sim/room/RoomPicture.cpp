#include "sim/room/RoomPicture.h"

#include "sim/room/RoomBaker.h"
#include "sim/room/VirtualRoom.h"

#include "engine/core/Math3D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Sim {
namespace {

// Near enough for a phone held against a wall, far enough for depth to stay fine across a room.
constexpr float NearDistance = 0.03f;
constexpr float FarDistance = 60.0f;

Engine::QuadSet FacesOf(const VirtualRoom& room) {
    std::vector<Engine::PicturedQuad> quads;
    for (BakedFace& face : RoomBaker::Bake(room)) quads.push_back({face.corners, std::move(face.picture)});
    return Engine::QuadSet(std::move(quads));
}

}  // namespace

RoomPicture::RoomPicture(const VirtualRoom& room) : background_(room.background), faces_(FacesOf(room)) {}

void RoomPicture::Draw(const Engine::Pose& camera, float fieldOfView, Engine::DrawBackend& backend,
                       Engine::DrawTarget& target) {
    if (shotBy_ != &backend || shotLosses_ != backend.ContentLosses()) shot_.reset();
    shotBy_ = &backend;
    shotLosses_ = backend.ContentLosses();
    if (!shot_ || shot_->picture->Width() != target.Width() || shot_->picture->Height() != target.Height()) {
        shot_.reset();  // first: the old size's pictures and the new ones never live at once
        shot_.emplace(
            Shot{camera, fieldOfView,
                 backend.CreateTarget((target.Width() + 1) / 2, (target.Height() + 1) / 2, Engine::TargetDepth::Kept),
                 backend.CreateTarget(target.Width(), target.Height(), Engine::TargetDepth::None), false});
        Render(backend, *shot_);
    } else if (shot_->camera != camera || shot_->fieldOfView != fieldOfView) {
        shot_->camera = camera;
        shot_->fieldOfView = fieldOfView;
        Render(backend, *shot_);
    } else if (!shot_->scaledUp) {
        // The pose is drawn again: worth keeping at full size, to be copied while it stays.
        backend.Begin(*shot_->picture);
        backend.ScaleUpTwice(*shot_->halfSize);
        shot_->scaledUp = true;
    }
    backend.Begin(target);
    if (shot_->scaledUp) {
        backend.Copy(*shot_->picture);
    } else {
        // A pose seen once, as in every frame of a moving phone, goes to the target straight.
        backend.ScaleUpTwice(*shot_->halfSize);
    }
}

void RoomPicture::Render(Engine::DrawBackend& backend, Shot& shot) const {
    shot.scaledUp = false;
    Engine::DrawTarget& half = *shot.halfSize;
    backend.Begin(half);
    backend.Clear(background_.WithAlpha(1.0f));
    backend.ClearDepth();
    const int width = shot.picture->Width(), height = shot.picture->Height();
    if (width == 0 || height == 0) return;
    // The full size's shape: an odd size's half is rounded up.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 projection =
        Engine::Math3D::Perspective(glm::radians(shot.fieldOfView), aspect, NearDistance, FarDistance);
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), shot.camera.position) * glm::mat4_cast(shot.camera.rotation);
    backend.SetViewProjection(projection * glm::inverse(pose));
    backend.DrawQuadSet(faces_, {.cull = Engine::CullMode::Back});
}

}  // namespace Sim
