/*
 * Works out how much of a 4:3 camera picture a screen shows, using tangents of half angles, which
 * are proportional to lengths in the picture.
 */
#include "sim/room/CameraFrame.h"

#include "engine/core/Trig.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {

CameraFrame::CameraFrame(int screenWidth, int screenHeight, float longSideFieldOfView)
    : portrait_(screenHeight >= screenWidth) {
    const float tanLong = Engine::Trig::Tan(glm::radians(longSideFieldOfView) * 0.5f), tanShort = tanLong * 0.75f;
    tanHalf_ = portrait_ ? glm::vec2(tanShort, tanLong) : glm::vec2(tanLong, tanShort);
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.0f;
    // The tighter side limits the crop: a 1080 by 2160 screen has aspect 0.5, so it shows the full
    // height and 0.5 / 0.75, two thirds, of the width.
    shownTanHalfHeight_ = std::min(tanHalf_.y, tanHalf_.x / aspect);
    shown_ = {shownTanHalfHeight_ * aspect / tanHalf_.x, shownTanHalfHeight_ / tanHalf_.y};
}

float CameraFrame::ScreenFieldOfView() const { return glm::degrees(2.0f * Engine::Trig::Atan(shownTanHalfHeight_)); }

glm::vec3 CameraFrame::Through(const glm::vec2& pictureShare) const {
    return {tanHalf_.x * (2.0f * pictureShare.x - 1.0f), tanHalf_.y * (1.0f - 2.0f * pictureShare.y), 1.0f};
}

}  // namespace Sim
