#include "sim/SimARTracking.h"

#include "engine/core/PictureRevision.h"
#include "engine/core/Time.h"
#include "sim/SimScreen.h"
#include "sim/room/ViewFrustum.h"

namespace Sim {
namespace {

// Tracking needs the surface a little way off the lens.
constexpr float NearestTracked = 0.05f;
// The planes' noise is drawn apart from the pose's, so that one does not shift the other.
constexpr std::uint64_t PlaneNoiseSeed = 0x9e3779b97f4a7c15;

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
    if (phone_) phone_->SetRoom(room_.get());
    ++roomChanges_;
    Engine::PictureRevision::Advance();
}

void SimARTracking::SetMode(const TrackingMode& mode) {
    mode_ = mode;
    phone_.reset();
    if (mode.phone) {
        phone_.emplace(mode.seed);
        phone_->SetRoom(room_.get());
    }
    detector_.SetNoise(mode.phone ? std::optional<TrackingNoise>(mode.seed ^ PlaneNoiseSeed) : std::nullopt);
}

void SimARTracking::ResetSession() {
    OnSessionReset.Invoke();
    detector_.Reset();
    if (phone_) phone_->Reset();
}

Engine::TrackingStatus SimARTracking::Status() const {
    return phone_ && running_ ? phone_->Status() : Engine::TrackingStatus{};
}

float SimARTracking::FieldOfView(int screenWidth, int screenHeight) const {
    return CameraFrame(screenWidth, screenHeight, LongSideFieldOfView).ScreenFieldOfView();
}

const Engine::DepthImage* SimARTracking::Depth() const {
    if (!running_ || !depthMeasured_ || !depth_) return nullptr;
    return &depth_->From(truePose_, frameCamera_);
}

std::optional<Engine::LightEstimate> SimARTracking::LightEstimate() const {
    if (!running_ || !lightMeter_) return std::nullopt;
    return lightMeter_->From(truePose_, frameCamera_);
}

void SimARTracking::ReadInput() {
    const int width = screen_.Width(), height = screen_.Height();
    // The camera picture (and what the camera measures) is of the true pose; the scene is drawn
    // from the tracked one.
    Engine::PictureRevision::Assign(truePose_, camera_.ToPose());
    frameCamera_ = CameraFrame(width, height, LongSideFieldOfView);
    Engine::PictureRevision::Assign(frameFieldOfView_, frameCamera_.ScreenFieldOfView());
    if (phone_ && running_) {
        const std::optional<Engine::LightEstimate> light = LightEstimate();
        phone_->Advance(truePose_, Engine::Time::DeltaTime(), light ? light->brightness : 1.0f);
    } else if (phone_) {
        phone_->Pause();
    }
    Engine::PictureRevision::Assign(framePose_, phone_ && running_ ? phone_->Reported() : truePose_);
    if (!running_) return;
    if (detecting_ && room_ && Status().state == Engine::TrackingState::Normal) {
        const ViewFrustum view(truePose_, frameFieldOfView_, static_cast<float>(width) / static_cast<float>(height),
                               NearestTracked, PlaneDetector::Range);
        detector_.Advance(view, truePose_.position, Engine::Time::DeltaTime());
    }
    OnFrameUpdated.Invoke();
}

}  // namespace Sim
