#pragma once

#include "engine/ar/Pose.h"
#include "sim/room/CameraFrame.h"

#include <optional>

namespace Sim {

// What was last worked out of the room from a camera's pose and frame, worked out again only when
// either has changed: a phone held still measures nothing new.
template <class T>
class ViewKept {
public:
    template <class Work>
    const T& From(const Engine::Pose& camera, const CameraFrame& frame, Work&& work) {
        if (camera_ != camera || frame_ != frame) {
            value_ = work(camera, frame);
            camera_ = camera;
            frame_ = frame;
        }
        return value_;
    }

private:
    std::optional<Engine::Pose> camera_;
    std::optional<CameraFrame> frame_;
    T value_{};
};

}  // namespace Sim
