#pragma once

#include "engine/ar/ARPlane.h"
#include "engine/core/Event.h"
#include "sim/room/ViewFrustum.h"
#include "sim/room/VirtualRoom.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Sim {

// Finds a room's tracked surfaces as the camera looks at them. A surface is detected once some
// of it, seen from its front, has been in view for the room's detection time in total; its plane
// then starts as the part seen so far and grows toward the whole surface at the room's growth
// speed, taking in whatever more of it comes into view.
class PlaneDetector {
public:
    // Surfaces further away than this stay out of reach of tracking.
    static constexpr float Range = 10.0f;
    // Within this of level or upright counts as horizontal or vertical.
    static constexpr float AlignmentToleranceDegrees = 2.0f;

    Engine::Event<const Engine::ARPlane&, const RoomSurface&> OnDetected;
    Engine::Event<const Engine::ARPlane&, const RoomSurface&> OnDropped;

    // Drops every plane (raising OnDropped) and watches `room`'s surfaces from scratch; the room
    // must outlive its use here. nullptr: a room with nothing to find.
    void Watch(const VirtualRoom* room);
    // Drops every plane, in the order found, and forgets what was seen.
    void Reset();
    // One frame of detection, `seconds` long, with the camera at `eye` seeing `view`.
    void Advance(const ViewFrustum& view, const glm::vec3& eye, double seconds);

    // The planes tracked now, in the order found.
    const std::vector<Engine::ARPlane>& Planes() const { return planes_; }

    // How a plane of this normal lies.
    static Engine::PlaneAlignment AlignmentOf(const glm::vec3& normal);

private:
    struct Rectangle {
        glm::vec2 min, max;
        void Include(const Rectangle& other);
    };
    // One tracked surface of the room, as far as tracking has got with it.
    struct Watched {
        const RoomSurface* surface;
        double secondsInView = 0;
        bool seen = false;
        Rectangle seenPart{};  // the surface's own coordinates
        int plane = -1;        // index into planes_ once detected
        Rectangle extent{};    // the plane's part of the surface once detected
    };

    void Look(Watched& watched, const ViewFrustum& view, const glm::vec3& eye, double seconds);
    void Grow(Watched& watched, double seconds);
    void Detect(Watched& watched);
    void Publish(const Watched& watched);

    const VirtualRoom* room_ = nullptr;
    std::vector<Watched> watched_;
    std::vector<Engine::ARPlane> planes_;
    std::vector<const RoomSurface*> planeSurfaces_;  // each plane's surface, by the planes' index
    std::uint64_t nextId_ = 1;
};

}  // namespace Sim
