#pragma once

#include "sim/room/CameraPlacement.h"
#include "sim/room/ViewFrustum.h"
#include "sim/room/VirtualRoom.h"

#include <string>

namespace Sim::Testing {

inline RoomSurface MakeSurface(std::string name, glm::vec3 centre, glm::vec3 normal, glm::vec2 size, int material = -1,
                               bool tracked = true) {
    RoomSurface surface;
    surface.name = std::move(name);
    surface.centre = centre;
    surface.normal = normal;
    surface.size = size;
    surface.material = material;
    surface.tracked = tracked;
    return surface;
}

// A 4 x 4 m floor around the origin and a 4 m wide, 3 m high wall 3 m ahead facing back, both
// tracked, and an untracked 1 m poster on the left; detection takes 1 s, planes grow 0.5 m/s.
inline VirtualRoom TestRoom() {
    VirtualRoom room;
    room.name = "test";
    room.detectionSeconds = 1.0;
    room.growthSpeed = 0.5f;
    room.surfaces = {MakeSurface("Floor", {0, 0, 0}, {0, 1, 0}, {4, 4}),
                     MakeSurface("Wall", {0, 1.5f, 3}, {0, 0, -1}, {4, 3}),
                     MakeSurface("Poster", {-1.5f, 1.5f, 2.99f}, {0, 0, -1}, {1, 1}, -1, false)};
    return room;
}

// What a portrait phone's camera sees from a placement.
inline ViewFrustum PortraitView(const CameraPlacement& placement) {
    return ViewFrustum(placement.ToPose(), 64.0f, 1080.0f / 2340.0f, 0.05f, 10.0f);
}

}  // namespace Sim::Testing
