#include "sim/SimARTracking.h"

#include "engine/core/PictureRevision.h"
#include "engine/core/Time.h"
#include "sim/SimScreen.h"
#include "sim/room/ViewFrustum.h"

namespace Sim {
namespace {

// Tracking needs the surface a little way off the lens.
constexpr float NearestTracked = 0.05f;

}  // namespace

SimARTracking::SimARTracking(const SimScreen& screen)
    : screen_(screen),
      frameCamera_(screen.Width(), screen.Height(), LongSideFieldOfView),
      frameFieldOfView_(frameCamera_.ScreenFieldOfView()) {}

void SimARTracking::SetRoom(VirtualRoom room) {
    detector_.Reset();  // while the old room's surfaces still exist for the drop notices
    depth_.reset();
    lightMeter_.reset();
    room_ = std::make_unique<VirtualRoom>(std::move(room));
    detector_.Watch(room_.get());
    depth_.emplace(*room_);
    lightMeter_.emplace(*room_);
    ++roomChanges_;
    Engine::PictureRevision::Advance();
}

void SimARTracking::ResetSession() {
    OnSessionReset.Invoke();
    detector_.Reset();
}

float SimARTracking::FieldOfView(int screenWidth, int screenHeight) const {
    return CameraFrame(screenWidth, screenHeight, LongSideFieldOfView).ScreenFieldOfView();
}

const Engine::DepthImage* SimARTracking::Depth() const {
    if (!running_ || !depthMeasured_ || !depth_) return nullptr;
    return &depth_->From(framePose_, frameCamera_);
}

std::optional<Engine::LightEstimate> SimARTracking::LightEstimate() const {
    if (!running_ || !lightMeter_) return std::nullopt;
    return lightMeter_->From(framePose_, frameCamera_);
}

void SimARTracking::ReadInput() {
    const int width = screen_.Width(), height = screen_.Height();
    // The camera picture shows the room from this pose.
    Engine::PictureRevision::Assign(framePose_, camera_.ToPose());
    frameCamera_ = CameraFrame(width, height, LongSideFieldOfView);
    Engine::PictureRevision::Assign(frameFieldOfView_, frameCamera_.ScreenFieldOfView());
    if (!running_) return;
    if (detecting_ && room_) {
        const ViewFrustum view(framePose_, frameFieldOfView_, static_cast<float>(width) / static_cast<float>(height),
                               NearestTracked, PlaneDetector::Range);
        detector_.Advance(view, framePose_.position, Engine::Time::DeltaTime());
    }
    OnFrameUpdated.Invoke();
}

}  // namespace Sim
