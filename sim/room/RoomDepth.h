#pragma once

#include "engine/ar/Pose.h"
#include "engine/render/DepthImage.h"
#include "sim/room/CameraFrame.h"
#include "sim/room/RoomGeometry.h"
#include "sim/room/ViewKept.h"

namespace Sim {

struct VirtualRoom;

// What a phone's depth sensor measures of a room: for the camera's whole picture, at 160 x 120
// pixels held the way the screen is, how far each pixel's surface or piece of furniture is. Out
// to `Range`; surfaces seen edge on are less sure, as a phone's depth is there. Main thread only.
class RoomDepth {
public:
    static constexpr int LongSide = 160;
    static constexpr int ShortSide = 120;
    // Metres: farther is not measured.
    static constexpr float Range = 8.0f;
    // Under this angle between the view and a surface, in its sine, confidence falls off toward 0.
    static constexpr float SureAngleSine = 0.25f;

    explicit RoomDepth(const VirtualRoom& room) : geometry_(room, RoomGeometry::Parts::All) {}

    // The image from `camera` through `frame`; measured again only when either has changed.
    const Engine::DepthImage& From(const Engine::Pose& camera, const CameraFrame& frame);

private:
    Engine::DepthImage Measure(const Engine::Pose& camera, const CameraFrame& frame) const;

    RoomGeometry geometry_;
    ViewKept<Engine::DepthImage> kept_;
};

}  // namespace Sim
