#pragma once

#include "engine/render/CameraFeed.h"
#include "engine/render/SolidColorFeed.h"
#include "sim/room/RoomPicture.h"

#include <cstdint>
#include <optional>

namespace Sim {

class SimARTracking;

// The simulated phone's camera picture: while an AR session runs, the room as its tracking camera
// sees it this frame, at the frame's field of view; otherwise the renderer's
// flat grey, as no camera is running. The room's look is baked when it is first drawn.
class SimCameraFeed : public Engine::CameraFeed {
public:
    explicit SimCameraFeed(const SimARTracking& tracking) : tracking_(tracking) {}

    void Draw(Engine::DrawBackend& backend, Engine::DrawTarget& target) override;
    // Changes with the session, the room, the camera's pose, its field of view and whether depth
    // is measured.
    std::optional<std::uint64_t> Revision() const override;
    // The tracking's, for this frame: none while no session runs.
    const Engine::DepthImage* Depth() const override;
    std::optional<Engine::LightEstimate> Light() const override;

private:
    const SimARTracking& tracking_;
    Engine::SolidColorFeed idle_;
    std::optional<RoomPicture> picture_;
    std::uint64_t pictureOf_ = 0;  // the tracking's RoomChanges() the picture was baked for
};

}  // namespace Sim
