/*
 * Shows the tracking's room as the camera picture and passes on its depth and light. Draw keeps
 * the baked room across frames and bakes again only after a room change. Revision gathers the
 * tracking state these answers depend on, without drawing.
 */
#include "sim/SimCameraFeed.h"

#include "engine/core/Fingerprint.h"
#include "sim/SimARTracking.h"

namespace Sim {

void SimCameraFeed::Draw(Engine::DrawBackend& backend, Engine::DrawTarget& target) {
    const VirtualRoom* room = tracking_.CurrentRoom();
    if (!tracking_.SessionRunning() || !room) return idle_.Draw(backend, target);
    // The count is compared, not the room's address, which a new room could share: a picture baked
    // at 1 is stale at 2.
    if (!picture_ || pictureOf_ != tracking_.RoomChanges()) {
        picture_.emplace(*room);
        pictureOf_ = tracking_.RoomChanges();
    }
    // The field of view the AR camera was given this frame, whatever the target's shape.
    picture_->Draw(tracking_.TruePose(), tracking_.FrameFieldOfView(), backend, target);
}

std::optional<std::uint64_t> SimCameraFeed::Revision() const {
    Engine::Fingerprint look;
    look.Add(tracking_.SessionRunning());
    look.Add(tracking_.CurrentRoom() != nullptr);
    look.Add(tracking_.RoomChanges());
    look.Add(tracking_.TruePose());
    look.Add(tracking_.FrameFieldOfView());
    look.Add(tracking_.DepthMeasured());
    return look.Value();
}

const Engine::DepthImage* SimCameraFeed::Depth() const { return tracking_.Depth(); }

std::optional<Engine::LightEstimate> SimCameraFeed::Light() const { return tracking_.LightEstimate(); }

}  // namespace Sim
