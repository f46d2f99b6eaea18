#pragma once

#include "engine/ar/ARTrackingDevice.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PictureRevision.h"
#include "sim/room/CameraFrame.h"
#include "sim/room/CameraPlacement.h"
#include "sim/room/PhoneTracking.h"
#include "sim/room/PlaneDetector.h"
#include "sim/room/RoomDepth.h"
#include "sim/room/RoomLightMeter.h"
#include "sim/room/VirtualRoom.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Sim {

class SimScreen;

// How the simulated phone tracks: exactly (each surface found as it is, the pose where the
// camera is placed, tracking never limited) or as a phone's framework does (PhoneTracking,
// PlaneDetector's noisy planes), deterministic from a seed.
struct TrackingMode {
    bool phone = false;
    std::uint64_t seed = 1;  // phone only

    bool operator==(const TrackingMode&) const = default;
};

// The simulated phone's AR tracking: the camera sits where the script puts it in a virtual room,
// and the room's surfaces are detected as the camera looks at them (PlaneDetector). In each
// frame's input step it takes the camera's placement as the frame's true pose and works out the
// pose tracking reports (the same, exactly; PhoneTracking's, as a phone); while a session runs it
// then advances detection by the frame's time, while tracking is normal, and raises
// OnFrameUpdated. A session reset drops every plane; a new room or tracking mode does too. The
// depth image (RoomDepth) and the light estimate (RoomLightMeter) are of the frame's true pose,
// worked out when first asked for. Main thread only.
class SimARTracking : public Engine::ARTrackingDevice, public Engine::FrameSystem {
public:
    // Along the long side of the camera's 4:3 picture, which the screen crops to its own shape.
    static constexpr float LongSideFieldOfView = 64.0f;

    Engine::Event<> OnSessionReset;

    explicit SimARTracking(const SimScreen& screen);

    // The room the camera is in from now on; every plane of the last one is dropped.
    void SetRoom(VirtualRoom room);
    // Null until a room is set.
    const VirtualRoom* CurrentRoom() const { return room_.get(); }
    // Counts SetRoom calls, so that a picture of the room can tell it has changed.
    std::uint64_t RoomChanges() const { return roomChanges_; }

    // Exact or phone-like from the next frame on; every plane is dropped and the noise starts
    // again from the mode's seed.
    void SetMode(const TrackingMode& mode);
    const TrackingMode& Mode() const { return mode_; }

    // Where the camera is from the next frame on.
    void PlaceCamera(const CameraPlacement& placement) { camera_ = placement; }
    const CameraPlacement& Camera() const { return camera_; }

    // The vertical field of view of this frame's picture: FieldOfView() for the screen as it was
    // when the frame began, so a turn shows in the picture when the app sees it.
    float FrameFieldOfView() const { return frameFieldOfView_; }

    // Whether the phone measures depth, as it does unless told otherwise; without, it gives no
    // depth image, as a phone without a depth sensor.
    void SetDepthMeasured(bool measured) { Engine::PictureRevision::Assign(depthMeasured_, measured); }
    bool DepthMeasured() const { return depthMeasured_; }

    // Where the camera truly is this frame, which the camera picture shows; CameraPose() is
    // where tracking says it is.
    const Engine::Pose& TruePose() const { return truePose_; }

    bool SessionRunning() const { return running_; }
    // Raises OnDetected and OnDropped with each plane and the room surface it stands for.
    PlaneDetector& Detector() { return detector_; }

    // Engine::ARTrackingDevice
    // The camera picture shows the room only while a session runs.
    void SetSessionRunning(bool running) override { Engine::PictureRevision::Assign(running_, running); }
    void ResetSession() override;
    void SetPlaneDetection(bool enabled) override { detecting_ = enabled; }
    Engine::Pose CameraPose() const override { return framePose_; }
    float FieldOfView(int screenWidth, int screenHeight) const override;
    const std::vector<Engine::ARPlane>& Planes() const override { return detector_.Planes(); }
    // Both stay as they are until the next frame begins or the room changes.
    const Engine::DepthImage* Depth() const override;
    std::optional<Engine::LightEstimate> LightEstimate() const override;
    Engine::TrackableId SubsumedBy(Engine::TrackableId plane) const override { return detector_.SubsumedBy(plane); }
    // Normal while no session runs.
    Engine::TrackingStatus Status() const override;

    // Engine::FrameSystem
    void ReadInput() override;

private:
    const SimScreen& screen_;
    std::unique_ptr<VirtualRoom> room_;
    std::uint64_t roomChanges_ = 0;
    CameraPlacement camera_;
    TrackingMode mode_;
    std::optional<PhoneTracking> phone_;  // in phone mode
    Engine::Pose truePose_ = camera_.ToPose();
    Engine::Pose framePose_ = truePose_;
    CameraFrame frameCamera_;
    float frameFieldOfView_;
    bool running_ = false;
    bool detecting_ = false;
    bool depthMeasured_ = true;
    PlaneDetector detector_;
    // Of the room, each keeping what it last measured.
    mutable std::optional<RoomDepth> depth_;
    mutable std::optional<RoomLightMeter> lightMeter_;
};

}  // namespace Sim
