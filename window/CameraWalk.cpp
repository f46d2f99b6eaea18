/*
 * Turns the set of held keys into one camera command a frame. Press and Release keep that set;
 * Step reads it through Axis and works out the new pose from the placement it is handed. No pose
 * is stored here, so a camera moved by other means is walked on from wherever it then is.
 */
#include "window/CameraWalk.h"

#include <algorithm>
#include <cmath>

namespace Window {

namespace {

constexpr Key MovingKeys[] = {Key::W, Key::A,    Key::S,     Key::D,  Key::Q,
                              Key::E, Key::Left, Key::Right, Key::Up, Key::Down};

// To `places` decimals, as the script then writes the number.
double Rounded(float value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(static_cast<double>(value) * scale) / scale;
}

}  // namespace

void CameraWalk::Press(Key key) {
    if (std::find(std::begin(MovingKeys), std::end(MovingKeys), key) != std::end(MovingKeys)) held_.insert(key);
}

float CameraWalk::Axis(Key more, Key less) const {
    return static_cast<float>(held_.contains(more)) - static_cast<float>(held_.contains(less));
}

std::optional<Sim::Commands::Camera> CameraWalk::Step(const Sim::CameraPlacement& from, float seconds) const {
    const float forward = Axis(Key::W, Key::S), sideways = Axis(Key::D, Key::A), rise = Axis(Key::E, Key::Q);
    const float turn = Axis(Key::Right, Key::Left), tilt = Axis(Key::Down, Key::Up);  // positive pitch looks down
    if (forward == 0 && sideways == 0 && rise == 0 && turn == 0 && tilt == 0) return std::nullopt;

    // Wrapped into -180 to 180 degrees, so long turning does not grow the number: at 178 with
    // Right held for 0.1 seconds, 178 + 6 = 184 becomes -176.
    const float yaw = std::remainder(from.yaw + turn * TurnSpeed * seconds, 360.0f);
    const float pitch = std::clamp(from.pitch + tilt * TiltSpeed * seconds, -MaxTilt, MaxTilt);
    // Level with the floor: the way the camera faces with its tilt left out.
    const Engine::Pose level = Sim::CameraPlacement{from.position, yaw, 0, 0}.ToPose();
    // The directions already include this frame's turn; rise is added along the world's y.
    const glm::vec3 to = from.position + (level.Forward() * forward + level.Right() * sideways) * WalkSpeed * seconds +
                         glm::vec3(0, rise * RiseSpeed * seconds, 0);
    const Sim::Commands::CameraPose pose{Rounded(to.x, 3), Rounded(to.y, 3), Rounded(to.z, 3), Rounded(yaw, 2),
                                         Rounded(pitch, 2)};
    return Sim::Commands::Camera{pose, static_cast<double>(from.roll)};
}

}  // namespace Window
