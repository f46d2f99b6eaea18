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

constexpr std::uint32_t Lanes = 0x00FF00FF;

// One output pixel from the row blends of its nearer and farther source column: 3 near + far.
std::uint32_t BlendColumns(std::uint32_t nearRedBlue, std::uint32_t farRedBlue, std::uint32_t nearGreen,
                           std::uint32_t farGreen) {
    const std::uint32_t redBlue = ((3 * nearRedBlue + farRedBlue + 0x00080008) >> 4) & Lanes;
    const std::uint32_t green = (3 * nearGreen + farGreen + 8) >> 4;
    return redBlue | (green << 8) | 0xFF000000u;
}

// Doubles `half` into `full` (whose size is at most twice half's) by blending each output pixel's
// four nearest source pixels 9:3:3:1, which is bilinear filtering at exactly twice the size. The
// sum 9a + 3b + 3c + d is taken as 3 (3a + c) + (3b + d), with the two rows blended once per source
// column into `columns`: red and blue (16 bits each) in its first half, green in its second, each
// with the edge column repeated at both ends.
void ScaleUpTwice(const Engine::Picture& half, Engine::Picture& full, std::vector<std::uint32_t>& columns) {
    const int width = half.Width(), lastY = half.Height() - 1;
    const auto padded = static_cast<std::size_t>(width) + 2;
    columns.resize(padded * 2);
    std::uint32_t* redBlue = columns.data();
    std::uint32_t* green = columns.data() + padded;
    for (int y = 0; y < full.Height(); ++y) {
        // Output row y lies a quarter of a source row from row y / 2, toward its odd neighbour.
        const int near = y / 2, far = std::clamp(y % 2 == 0 ? near - 1 : near + 1, 0, lastY);
        const std::uint32_t* rowNear = half.RowWords(near);
        const std::uint32_t* rowFar = half.RowWords(far);
        for (int x = 0; x < width; ++x) {
            redBlue[x + 1] = 3 * (rowNear[x] & Lanes) + (rowFar[x] & Lanes);
            green[x + 1] = 3 * ((rowNear[x] >> 8) & 0xFF) + ((rowFar[x] >> 8) & 0xFF);
        }
        redBlue[0] = redBlue[1], green[0] = green[1];
        redBlue[width + 1] = redBlue[width], green[width + 1] = green[width];
        // Output columns 2k and 2k + 1 lie a quarter of a source column either side of column k.
        std::uint32_t* out = full.RowWords(y);
        const int pairs = full.Width() / 2;
        for (int k = 0; k < pairs; ++k) {
            out[2 * k] = BlendColumns(redBlue[k + 1], redBlue[k], green[k + 1], green[k]);
            out[2 * k + 1] = BlendColumns(redBlue[k + 1], redBlue[k + 2], green[k + 1], green[k + 2]);
        }
        if (full.Width() % 2 != 0) {
            out[2 * pairs] = BlendColumns(redBlue[pairs + 1], redBlue[pairs], green[pairs + 1], green[pairs]);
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
        shots_.push_back({camera,
                          fieldOfView,
                          Engine::FrameBuffer((target.Width() + 1) / 2, (target.Height() + 1) / 2,
                                              Engine::FrameBuffer::Depth::Float),
                          Engine::FrameBuffer(target.Width(), target.Height()),
                          {}});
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
    ScaleUpTwice(picture.Pixels(), shot.picture.Pixels(), shot.columns);
}

}  // namespace Sim
