#include "sim/room/RoomPicture.h"

#include "sim/room/VirtualRoom.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Sim {
namespace {

// Near enough for a phone held against a wall, far enough for depth to stay fine across a room.
constexpr float NearDistance = 0.03f;
constexpr float FarDistance = 60.0f;

// Sizes kept before the oldest is dropped: the screen, turned or not, and a capture texture.
constexpr std::size_t MaxShots = 3;

}  // namespace

RoomPicture::RoomPicture(const VirtualRoom& room) : background_(room.background), faces_(RoomBaker::Bake(room)) {}

void RoomPicture::Draw(const Engine::Pose& camera, float fieldOfView, Engine::DrawBackend& backend,
                       Engine::DrawTarget& target) {
    if (shotsBy_ != &backend || shotsLosses_ != backend.ContentLosses()) shots_.clear();
    shotsBy_ = &backend;
    shotsLosses_ = backend.ContentLosses();
    auto shot = std::find_if(shots_.begin(), shots_.end(), [&](const Shot& s) {
        return s.picture->Width() == target.Width() && s.picture->Height() == target.Height();
    });
    if (shot == shots_.end()) {
        if (shots_.size() == MaxShots) shots_.erase(shots_.begin());
        shots_.push_back(
            {camera, fieldOfView,
             backend.CreateTarget((target.Width() + 1) / 2, (target.Height() + 1) / 2, Engine::TargetDepth::Kept),
             backend.CreateTarget(target.Width(), target.Height(), Engine::TargetDepth::None)});
        shot = shots_.end() - 1;
        Render(backend, *shot);
    } else if (shot->camera != camera || shot->fieldOfView != fieldOfView) {
        shot->camera = camera;
        shot->fieldOfView = fieldOfView;
        Render(backend, *shot);
    }
    backend.Begin(target);
    backend.Copy(*shot->picture);
}

void RoomPicture::Render(Engine::DrawBackend& backend, Shot& shot) const {
    Engine::DrawTarget& half = *shot.halfSize;
    backend.Begin(half);
    backend.Clear(background_.WithAlpha(1.0f));
    backend.ClearDepth();
    const int width = shot.picture->Width(), height = shot.picture->Height();
    if (width == 0 || height == 0) return;
    // The full size's shape: an odd size's half is rounded up.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 projection = glm::perspective(glm::radians(shot.fieldOfView), aspect, NearDistance, FarDistance);
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), shot.camera.position) * glm::mat4_cast(shot.camera.rotation);
    backend.SetViewProjection(projection * glm::inverse(pose));
    constexpr std::array<glm::vec2, 4> uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    for (const BakedFace& face : faces_) {
        std::array<Engine::WorldVertex, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = {face.corners[i], uv[i]};
        backend.DrawQuad(corners, false, {.texture = &face.picture, .cull = Engine::CullMode::Back});
    }
    backend.Begin(*shot.picture);
    backend.ScaleUpTwice(half);
}

}  // namespace Sim
