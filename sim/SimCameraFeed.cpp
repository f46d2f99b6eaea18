#include "sim/SimCameraFeed.h"

#include "sim/SimARTracking.h"

namespace Sim {

void SimCameraFeed::Draw(Engine::FrameBuffer& target) {
    const VirtualRoom* room = tracking_.CurrentRoom();
    if (!tracking_.SessionRunning() || !room) return idle_.Draw(target);
    if (!picture_ || pictureOf_ != tracking_.RoomChanges()) {
        picture_.emplace(*room);
        pictureOf_ = tracking_.RoomChanges();
    }
    // The field of view the AR camera was given this frame, whatever the target's shape.
    picture_->Draw(tracking_.CameraPose(), tracking_.FrameFieldOfView(), target);
}

}  // namespace Sim
