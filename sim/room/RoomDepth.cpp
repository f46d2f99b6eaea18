/*
 * Casts one ray per pixel of a small depth image into the room's geometry and stores how far the
 * hit is and how sure. From goes through kept_, so the casting in Measure is repeated only for a
 * changed camera or frame.
 */
#include "sim/room/RoomDepth.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {

const Engine::DepthImage& RoomDepth::From(const Engine::Pose& camera, const CameraFrame& frame) {
    return kept_.From(camera, frame, [this](const Engine::Pose& c, const CameraFrame& f) { return Measure(c, f); });
}

Engine::DepthImage RoomDepth::Measure(const Engine::Pose& camera, const CameraFrame& frame) const {
    const int width = frame.Portrait() ? ShortSide : LongSide, height = frame.Portrait() ? LongSide : ShortSide;
    // The screen shows the middle of the picture, its width and height cut to Shown().
    const glm::vec2 shown = frame.Shown();
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Maps screen shares, with y up, to image pixels, with rows down. At a height of 120 with 0.8
    // shown, the screen's bottom lands on row 108 and its top on row 12.
    const glm::mat3x2 imageFromScreen(glm::vec2(w * shown.x, 0), glm::vec2(0, -h * shown.y),
                                      glm::vec2(w * 0.5f * (1 - shown.x), h * 0.5f * (1 + shown.y)));
    Engine::DepthImage image(width, height, imageFromScreen);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const glm::vec2 share((static_cast<float>(column) + 0.5f) / w, (static_cast<float>(row) + 0.5f) / h);
            // 1 long along the view, so the distance along it is the depth.
            const glm::vec3 direction = camera.rotation * frame.Through(share);
            const auto hit = geometry_.Cast(camera.position, direction, Range);
            if (!hit) continue;
            // The direction is longer than 1 away from the middle, so its length is divided out to
            // get a true sine. A sine of 0.125 gives a confidence of 0.5.
            const float sine = std::abs(glm::dot(hit->normal, direction)) / glm::length(direction);
            image.Set(column, row, {hit->distance, std::min(1.0f, sine / SureAngleSine)});
        }
    }
    return image;
}

}  // namespace Sim
