// Room files are written by hand and reach the reader as whatever bytes are on disk, so any input
// must give a room or a ContentError, never a crash or another error. A room that is read must
// hold what the rest of the simulator counts on (unit normals, sizes above zero, materials that
// exist, no more than the caps allow, baked within the caps on baking), and tracking must be able
// to look at it.

#include "engine/content/ContentError.h"
#include "sim/room/CameraPlacement.h"
#include "sim/room/PlaneDetector.h"
#include "sim/room/RoomBaker.h"
#include "sim/room/RoomReader.h"
#include "sim/room/ViewFrustum.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsMaterial(const Sim::VirtualRoom& room, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < room.materials.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Sim::VirtualRoom room;
    try {
        room = Sim::RoomReader::Parse({reinterpret_cast<const char*>(data), size}, "fuzz input", "fuzz");
    } catch (const Engine::ContentError&) {
        return 0;
    }
    Require(room.surfaces.size() <= Sim::RoomReader::MaxSurfaces && room.boxes.size() <= Sim::RoomReader::MaxBoxes &&
            room.lights.size() <= Sim::RoomReader::MaxLights);
    const Sim::RoomBaker::Cost cost = Sim::RoomBaker::CostOf(room);
    Require(cost.pictureBytes <= Sim::RoomReader::MaxPictureBytes && cost.lightTests <= Sim::RoomReader::MaxLightTests);
    for (const Sim::RoomSurface& surface : room.surfaces) {
        Require(std::abs(glm::length(surface.normal) - 1.0f) < 1e-4f);
        Require(surface.size.x > 0 && surface.size.y > 0);
        Require(surface.material == -1 || IsMaterial(room, surface.material));
    }
    for (const Sim::RoomBox& box : room.boxes) {
        Require(box.size.x > 0 && box.size.y > 0 && box.size.z > 0 && IsMaterial(room, box.material));
    }

    Sim::PlaneDetector detector;
    detector.Watch(&room);
    const Sim::CameraPlacement camera;
    const Sim::ViewFrustum view(camera.ToPose(), 64.0f, 0.5f, 0.05f, Sim::PlaneDetector::Range);
    for (int frame = 0; frame < 3; ++frame) detector.Advance(view, camera.position, 0.5);
    for (const Engine::ARPlane& plane : detector.Planes()) {
        Require(std::isfinite(plane.pose.position.x) && plane.size.x >= 0 && plane.size.y >= 0);
    }
    return 0;
}
