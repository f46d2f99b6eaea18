#include "sim/SimARTracking.h"

#include "engine/core/PictureRevision.h"
#include "engine/core/Time.h"
#include "sim/SimScreen.h"
#include "sim/room/ViewFrustum.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

// Tracking needs the surface a little way off the lens.
constexpr float NearestTracked = 0.05f;

}  // namespace

SimARTracking::SimARTracking(const SimScreen& screen)
    : screen_(screen), frameFieldOfView_(FieldOfView(screen.Width(), screen.Height())) {}

void SimARTracking::SetRoom(VirtualRoom room) {
    detector_.Reset();  // while the old room's surfaces still exist for the drop notices
    room_ = std::make_unique<VirtualRoom>(std::move(room));
    detector_.Watch(room_.get());
    ++roomChanges_;
    Engine::PictureRevision::Advance();
}

void SimARTracking::ResetSession() {
    OnSessionReset.Invoke();
    detector_.Reset();
}

float SimARTracking::FieldOfView(int screenWidth, int screenHeight) const {
    const float tanLong = std::tan(glm::radians(LongSideFieldOfView) * 0.5f), tanShort = tanLong * 0.75f;
    const bool portrait = screenHeight >= screenWidth;
    const float tanHeight = portrait ? tanLong : tanShort, tanWidth = portrait ? tanShort : tanLong;
    const float aspect = screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 1.0f;
    // Filling the screen keeps whichever of the picture's height and width is the tighter fit.
    return glm::degrees(2.0f * std::atan(std::min(tanHeight, tanWidth / aspect)));
}

void SimARTracking::ReadInput() {
    const int width = screen_.Width(), height = screen_.Height();
    // The camera picture shows the room from this pose.
    Engine::PictureRevision::Assign(framePose_, camera_.ToPose());
    Engine::PictureRevision::Assign(frameFieldOfView_, FieldOfView(width, height));
    if (!running_) return;
    if (detecting_ && room_) {
        const ViewFrustum view(framePose_, frameFieldOfView_, static_cast<float>(width) / static_cast<float>(height),
                               NearestTracked, PlaneDetector::Range);
        detector_.Advance(view, framePose_.position, Engine::Time::DeltaTime());
    }
    OnFrameUpdated.Invoke();
}

}  // namespace Sim
