/*
 * Turns a camera placement into a pose and blends two placements.
 */
#include "sim/room/CameraPlacement.h"

#include "engine/core/Math3D.h"

namespace Sim {

Engine::Pose CameraPlacement::ToPose() const { return {position, Engine::Math3D::Euler({pitch, yaw, roll})}; }

CameraPlacement CameraPlacement::Between(const CameraPlacement& from, const CameraPlacement& to, float t) {
    // Adds a share of DeltaAngle to the start angle; neither t nor the sum is limited here.
    auto turn = [t](float a, float b) { return a + Engine::Math3D::DeltaAngle(a, b) * t; };
    return {from.position + (to.position - from.position) * t, turn(from.yaw, to.yaw), turn(from.pitch, to.pitch),
            turn(from.roll, to.roll)};
}

}  // namespace Sim
