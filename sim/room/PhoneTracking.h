#pragma once

#include "engine/ar/Pose.h"
#include "engine/ar/TrackingState.h"
#include "sim/room/RoomGeometry.h"
#include "sim/room/TrackingNoise.h"
#include "sim/room/VirtualRoom.h"

#include <cstdint>
#include <optional>

namespace Sim {

// How a phone's AR framework follows its camera through a room: the pose it reports shakes a
// little from frame to frame and drifts as the phone is carried about, and tracking is limited
// while the phone moves or turns too fast, looks at a plain surface from close up or the room is
// too dark, and lost once that lasts; it resumes a moment after the cause is gone, at the pose
// the camera has then. Deterministic from its seed. Main thread only.
class PhoneTracking {
public:
    // Faster than these, the camera's pictures blur.
    static constexpr float MaxSpeed = 1.5f;          // metres a second
    static constexpr float MaxTurnDegrees = 150.0f;  // degrees a second
    // A surface without texture nearer than this fills the picture.
    static constexpr float FeaturelessReach = 0.5f;
    // The light estimate's brightness (1 a well-lit room) below which the camera sees too little.
    static constexpr float MinBrightness = 0.12f;
    // How long a cause may last before tracking is lost, and how long tracking takes to resume.
    static constexpr double LostAfterSeconds = 1.0;
    static constexpr double ResumeAfterSeconds = 0.25;
    // The pose's shake: up to this on each axis (1 mm from the true pose on average), and up to
    // this turn (0.05 degrees on average).
    static constexpr float JitterMetres = 0.00105f;
    static constexpr float JitterDegrees = 0.1f;
    // The pose drifts by this share of the way walked, in a direction that changes each metre.
    static constexpr float DriftPerMetre = 0.01f;

    explicit PhoneTracking(std::uint64_t seed);

    // The room the camera is in from now on (null: none); it must outlive its use here.
    void SetRoom(const VirtualRoom* room);
    // One frame `seconds` after the last with the camera truly at `truth`, where its picture has
    // this brightness (Engine::LightEstimate's).
    void Advance(const Engine::Pose& truth, double seconds, float brightness);
    // Tracking starts again: no drift, tracking normal, the next frame's motion not counted.
    void Reset();
    // The next frame's motion is not counted (the camera was not followed in between).
    void Pause() { last_.reset(); }

    // The pose tracking reports this frame.
    const Engine::Pose& Reported() const { return reported_; }
    Engine::TrackingStatus Status() const { return status_; }

private:
    Engine::TrackingReason CauseAt(const Engine::Pose& truth, double seconds, float brightness) const;
    void Follow(const Engine::Pose& truth);

    TrackingNoise noise_;
    const VirtualRoom* room_ = nullptr;
    std::optional<RoomGeometry> geometry_;
    std::optional<Engine::Pose> last_;  // the true pose of the last frame followed
    Engine::Pose reported_;
    Engine::TrackingStatus status_;
    double causeSeconds_ = 0, calmSeconds_ = 0;
    glm::vec3 drift_{0.0f};
    glm::vec3 driftDirection_;
    float walkedThisWay_ = 0;  // metres since the drift last changed direction
};

}  // namespace Sim
