#pragma once

#include "engine/ar/Pose.h"
#include "engine/core/Color.h"
#include "engine/render/FrameBuffer.h"
#include "sim/room/RoomBaker.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Sim {

struct VirtualRoom;

// Draws what the phone's camera sees of a room: its baked faces in perspective, with depth, over
// the room's background, at half the target's resolution and then scaled up smoothly, as a
// phone's camera picture is coarser and softer than its screen. The picture of the last pose is
// kept for each target size, so a phone held still costs a copy per frame, as a real camera's
// picture does. Main thread only.
class RoomPicture {
public:
    // Bakes the room's faces; the room is not kept.
    explicit RoomPicture(const VirtualRoom& room);

    // Fills `target`'s colour, opaque, with the room seen from `camera` through a vertical field of
    // view of `fieldOfView` degrees at the target's shape. The target's depth is left alone.
    void Draw(const Engine::Pose& camera, float fieldOfView, Engine::FrameBuffer& target);

private:
    struct Shot {
        Engine::Pose camera;
        float fieldOfView;
        Engine::FrameBuffer halfSize;        // what the camera takes
        Engine::FrameBuffer picture;         // as the screen shows it
        std::vector<std::uint32_t> columns;  // the scale-up's room for one row
    };

    void Render(Shot& shot) const;

    Engine::Color background_;
    std::vector<BakedFace> faces_;
    std::vector<Shot> shots_;  // one per target size drawn
};

}  // namespace Sim
