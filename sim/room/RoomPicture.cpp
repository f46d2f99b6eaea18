#include "sim/room/RoomPicture.h"

#include "engine/render/MeshRasterizer.h"
#include "engine/render/ScreenProjector.h"
#include "sim/room/VirtualRoom.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

namespace Sim {
namespace {

// Near enough for a phone held against a wall, far enough for depth to stay fine across a room.
constexpr float NearDistance = 0.03f;
constexpr float FarDistance = 60.0f;

// Sizes kept before the oldest is dropped: the screen, turned or not, and a capture texture.
constexpr std::size_t MaxShots = 3;

}  // namespace

RoomPicture::RoomPicture(const VirtualRoom& room) : background_(room.background), faces_(RoomBaker::Bake(room)) {}

void RoomPicture::Draw(const Engine::Pose& camera, float fieldOfView, Engine::FrameBuffer& target) {
    auto shot = std::find_if(shots_.begin(), shots_.end(), [&](const Shot& s) {
        return s.picture.Width() == target.Width() && s.picture.Height() == target.Height();
    });
    if (shot == shots_.end()) {
        if (shots_.size() == MaxShots) shots_.erase(shots_.begin());
        shots_.push_back({camera, fieldOfView, Engine::FrameBuffer(target.Width(), target.Height(), Engine::FrameBuffer::Depth::Float)});
        shot = shots_.end() - 1;
        Render(*shot);
    } else if (shot->camera != camera || shot->fieldOfView != fieldOfView) {
        shot->camera = camera;
        shot->fieldOfView = fieldOfView;
        Render(*shot);
    }
    const auto from = shot->picture.Pixels().Bytes();
    std::memcpy(target.Pixels().Bytes().data(), from.data(), from.size());
}

void RoomPicture::Render(Shot& shot) const {
    Engine::FrameBuffer& picture = shot.picture;
    picture.Clear(background_.WithAlpha(1.0f));
    picture.ClearDepth();
    if (picture.Width() == 0 || picture.Height() == 0) return;
    const float aspect = static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
    const glm::mat4 projection = glm::perspective(glm::radians(shot.fieldOfView), aspect, NearDistance, FarDistance);
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), shot.camera.position) * glm::mat4_cast(shot.camera.rotation);
    const Engine::ScreenProjector projector(projection * glm::inverse(pose), picture.Width(), picture.Height());
    Engine::MeshRasterizer rasterizer(picture);
    constexpr std::array<glm::vec2, 4> uv{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
    for (const BakedFace& face : faces_) {
        std::array<Engine::ClipVertex, 4> clip;
        for (std::size_t i = 0; i < 4; ++i) clip[i] = projector.ToClip(face.corners[i], uv[i]);
        const Engine::MeshShading shading{.texture = &face.picture, .cull = Engine::CullMode::Back};
        rasterizer.DrawQuad(projector, clip, false, shading);
    }
}

}  // namespace Sim
