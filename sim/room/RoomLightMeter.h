#pragma once

#include "engine/ar/Pose.h"
#include "engine/render/LightEstimate.h"
#include "sim/room/CameraFrame.h"
#include "sim/room/RoomGeometry.h"
#include "sim/room/RoomLighting.h"
#include "sim/room/ViewKept.h"

namespace Sim {

struct VirtualRoom;

// The light estimate a phone makes from its camera's picture of a room: the light falling on what
// the camera sees, averaged over a grid of points across its whole picture. What gives its own
// light (a lamp, the view through a window) counts as bright as it shows, and where the room has
// nothing, its background. Main thread only.
class RoomLightMeter {
public:
    // The grid's points along the picture's long and short sides.
    static constexpr int LongSide = 16;
    static constexpr int ShortSide = 12;
    // Metres: what lies farther is taken for the background.
    static constexpr float Reach = 100.0f;

    explicit RoomLightMeter(const VirtualRoom& room);

    // The estimate from `camera` through `frame`; measured again only when either has changed.
    const Engine::LightEstimate& From(const Engine::Pose& camera, const CameraFrame& frame);

private:
    Engine::LightEstimate Measure(const Engine::Pose& camera, const CameraFrame& frame) const;
    // The light the camera sees along the ray, per channel.
    glm::vec3 Seen(const glm::vec3& origin, const glm::vec3& direction) const;

    const VirtualRoom& room_;
    RoomGeometry geometry_;
    RoomLighting lighting_;
    ViewKept<Engine::LightEstimate> kept_;
};

}  // namespace Sim
