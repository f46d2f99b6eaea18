#pragma once

#include "engine/ar/Pose.h"
#include "engine/core/Color.h"
#include "engine/render/DrawBackend.h"
#include "engine/render/QuadSet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Sim {

struct VirtualRoom;

// Draws what the phone's camera sees of a room: its baked faces in perspective, with depth, over
// the room's background, at half the target's resolution and then scaled up smoothly, as a
// phone's camera picture is coarser and softer than its screen. It draws through the renderer's
// backend, so a GPU draws the room too; the faces stay the same for the room's life, one QuadSet
// that a backend may keep on its device. The picture of the last pose is kept at the size last
// drawn: a pose drawn in one frame only (a moving phone) is scaled up into the target straight, one
// drawn again is scaled up once more into a picture kept at full size, so that a phone held still
// costs a copy per frame, as a real camera's picture does; a new size (the phone turned) lets the
// old one go. Main thread only.
class RoomPicture {
public:
    // Bakes the room's faces; the room is not kept.
    explicit RoomPicture(const VirtualRoom& room);

    // Fills `target`'s colour, opaque, with the room seen from `camera` through a vertical field of
    // view of `fieldOfView` degrees at the target's shape. `target` is the backend's current target
    // and is again when this returns. The target's depth is left alone.
    void Draw(const Engine::Pose& camera, float fieldOfView, Engine::DrawBackend& backend, Engine::DrawTarget& target);

private:
    struct Shot {
        Engine::Pose camera;
        float fieldOfView;
        std::unique_ptr<Engine::DrawTarget> halfSize;  // what the camera takes
        std::unique_ptr<Engine::DrawTarget> picture;   // as the screen shows it, once the pose is drawn twice
        bool scaledUp;                                 // whether `picture` shows the pose
    };

    void Render(Engine::DrawBackend& backend, Shot& shot) const;

    Engine::Color background_;
    Engine::QuadSet faces_;  // baked, each with its picture
    std::optional<Shot> shot_;
    // The backend whose targets they are, and its ContentLosses() when they were drawn.
    const Engine::DrawBackend* shotBy_ = nullptr;
    std::uint64_t shotLosses_ = 0;
};

}  // namespace Sim
