#pragma once

#include "engine/ar/ARPlane.h"
#include "engine/core/Event.h"
#include "sim/room/TrackingNoise.h"
#include "sim/room/ViewFrustum.h"
#include "sim/room/VirtualRoom.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Sim {

// Finds a room's tracked surfaces as the camera looks at them. A surface is detected once some
// of it, seen from its front, has been in view for the room's detection time in total; its plane
// then starts as the part seen so far and grows at the room's growth speed.
//
// Exact, it finds each surface as it is, as one plane that grows toward the whole surface and
// takes in at once whatever more of it comes into view. Noisy (as a phone finds them), each plane
// starts off in angle, height and centre and settles toward the surface over some seconds of
// tracking; it grows only toward the parts seen beside it; a part of a surface seen apart from its
// planes becomes a plane of its own, and two planes of one surface that grow into each other merge,
// the older taking the younger in.
class PlaneDetector {
public:
    // Surfaces further away than this stay out of reach of tracking.
    static constexpr float Range = 10.0f;
    // Within this of level or upright counts as horizontal or vertical.
    static constexpr float AlignmentToleranceDegrees = 2.0f;
    // Noisy: a plane's first error at most, and what is left of it after settling.
    static constexpr float MaxTiltDegrees = 4.0f;
    static constexpr float MinTiltDegrees = 1.0f;
    static constexpr float RestTiltDegrees = 0.05f;
    static constexpr float MaxHeightError = 0.015f;  // metres along the normal
    static constexpr float RestHeightError = 0.0005f;
    static constexpr float MaxCentreError = 0.03f;  // metres along the surface
    // Noisy: the errors shrink by a factor e in this many seconds of tracking.
    static constexpr double SettleSeconds = 1.0;
    // Noisy: a part seen further than this from a surface's planes starts a plane of its own.
    static constexpr float ApartDistance = 0.5f;

    Engine::Event<const Engine::ARPlane&, const RoomSurface&> OnDetected;
    Engine::Event<const Engine::ARPlane&, const RoomSurface&> OnDropped;
    // The plane taken in, then the plane that took it in.
    Engine::Event<const Engine::ARPlane&, const Engine::ARPlane&, const RoomSurface&> OnMerged;

    // Drops every plane (raising OnDropped) and watches `room`'s surfaces from scratch; the room
    // must outlive its use here. nullptr: a room with nothing to find.
    void Watch(const VirtualRoom* room);
    // Drops every plane, in the order found, and forgets what was seen and merged.
    void Reset();
    // Every plane is dropped, and from now on planes are found exactly (none) or noisily, with
    // errors drawn from `noise`.
    void SetNoise(std::optional<TrackingNoise> noise);
    // One frame of detection, `seconds` long, with the camera at `eye` seeing `view`.
    void Advance(const ViewFrustum& view, const glm::vec3& eye, double seconds);

    // The planes tracked now, in the order found.
    const std::vector<Engine::ARPlane>& Planes() const { return planes_; }
    // The plane that holds a merged plane's surface now, or no id (ARTrackingDevice::SubsumedBy).
    Engine::TrackableId SubsumedBy(Engine::TrackableId plane) const;

    // How a plane of this normal lies.
    static Engine::PlaneAlignment AlignmentOf(const glm::vec3& normal);

private:
    struct Rectangle {
        glm::vec2 min, max;
        void Include(const Rectangle& other);
        // Overlapping, or apart by at most `gap`.
        bool Near(const Rectangle& other, float gap) const;
    };
    // How far a noisy plane's estimate is off when found, and where it settles.
    struct Error {
        glm::vec3 tiltAxis{1, 0, 0};
        float tiltDegrees = 0, restTiltDegrees = 0;
        float height = 0, restHeight = 0;
        glm::vec2 centre{0.0f};
    };
    // One plane of a surface.
    struct Found {
        Engine::TrackableId id;
        Rectangle extent;  // the plane's part of the surface, in the surface's coordinates
        Rectangle target;  // noisy: the parts seen beside it, which it grows toward
        Error error = {};
        double trackedSeconds = 0;
    };
    // One tracked surface of the room, as far as tracking has got with it.
    struct Watched {
        const RoomSurface* surface;
        // Toward the next plane: the part seen and for how long (noisy, apart from the planes).
        double secondsInView = 0;
        bool seen = false;
        Rectangle seenPart = {};
        std::vector<Found> planes = {};

        // Counts `part` toward the next plane.
        void See(const Rectangle& part, double seconds);
    };

    void Look(Watched& watched, const ViewFrustum& view, const glm::vec3& eye, double seconds);
    void LookBeside(Watched& watched, const Rectangle& part, double seconds);
    void Grow(const Watched& watched, Found& found, double seconds) const;
    void Detect(Watched& watched);
    void Merge(Watched& watched);
    void Publish(const Watched& watched, const Found& found);
    Engine::ARPlane& PlaneOf(Engine::TrackableId id);
    Error DrawError(const RoomSurface& surface);

    const VirtualRoom* room_ = nullptr;
    std::optional<TrackingNoise> noise_;
    std::vector<Watched> watched_;
    std::vector<Engine::ARPlane> planes_;
    std::vector<const RoomSurface*> planeSurfaces_;  // each plane's surface, by the planes' index
    std::vector<std::pair<Engine::TrackableId, Engine::TrackableId>> merges_;  // taken in, by
    std::uint64_t nextId_ = 1;
};

}  // namespace Sim
