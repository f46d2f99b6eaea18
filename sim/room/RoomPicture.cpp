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

// Doubles `half` into `full` (whose size is at most twice half's) by blending each output pixel's
// four nearest source pixels 9:3:3:1, which is bilinear filtering at exactly twice the size.
void ScaleUpTwice(const Engine::Picture& half, Engine::Picture& full) {
    const int lastX = half.Width() - 1, lastY = half.Height() - 1;
    for (int y = 0; y < full.Height(); ++y) {
        // Output row y lies a quarter of a source row from row y / 2, toward its odd neighbour.
        const int near = y / 2, far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, 0, lastY);
        const std::uint8_t* rowNear = half.Row(near);
        const std::uint8_t* rowFar = half.Row(far);
        std::uint8_t* out = full.Row(y);
        for (int x = 0; x < full.Width(); ++x, out += 4) {
            const int nearX = x / 2, farX = std::clamp(x % 2 == 0 ? nearX - 1 : nearX + 1, 0, lastX);
            const std::uint8_t* a = rowNear + nearX * 4;
            const std::uint8_t* b = rowNear + farX * 4;
            const std::uint8_t* c = rowFar + nearX * 4;
            const std::uint8_t* d = rowFar + farX * 4;
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] =
                    static_cast<std::uint8_t>((9 * a[channel] + 3 * b[channel] + 3 * c[channel] + d[channel] + 8) >> 4);
            }
            out[3] = 255;
        }
    }
}

}  // namespace

RoomPicture::RoomPicture(const VirtualRoom& room) : background_(room.background), faces_(RoomBaker::Bake(room)) {}

void RoomPicture::Draw(const Engine::Pose& camera, float fieldOfView, Engine::FrameBuffer& target) {
    auto shot = std::find_if(shots_.begin(), shots_.end(), [&](const Shot& s) {
        return s.picture.Width() == target.Width() && s.picture.Height() == target.Height();
    });
    if (shot == shots_.end()) {
        if (shots_.size() == MaxShots) shots_.erase(shots_.begin());
        shots_.push_back({camera, fieldOfView,
                          Engine::FrameBuffer((target.Width() + 1) / 2, (target.Height() + 1) / 2,
                                              Engine::FrameBuffer::Depth::Float),
                          Engine::FrameBuffer(target.Width(), target.Height())});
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
    Engine::FrameBuffer& picture = shot.halfSize;
    picture.Clear(background_.WithAlpha(1.0f));
    picture.ClearDepth();
    if (shot.picture.Width() == 0 || shot.picture.Height() == 0) return;
    // The full size's shape: an odd size's half is rounded up.
    const float aspect = static_cast<float>(shot.picture.Width()) / static_cast<float>(shot.picture.Height());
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
    ScaleUpTwice(picture.Pixels(), shot.picture.Pixels());
}

}  // namespace Sim
