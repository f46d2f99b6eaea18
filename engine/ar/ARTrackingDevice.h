#pragma once

#include "engine/ar/ARPlane.h"
#include "engine/ar/Pose.h"
#include "engine/ar/TrackableId.h"
#include "engine/ar/TrackingState.h"
#include "engine/core/Event.h"
#include "engine/render/DepthImage.h"
#include "engine/render/LightEstimate.h"

#include <optional>
#include <vector>

namespace Engine {

// The phone's AR tracking: where its camera is, and the flat surfaces it has found around it.
// The backend updates it once a frame in the frame's input step, before any Update, and then
// raises OnFrameUpdated. All calls on the main thread.
class ARTrackingDevice {
public:
    virtual ~ARTrackingDevice() = default;

    // Raised once a frame while the session runs, after the frame's pose and planes are known.
    Engine::Event<> OnFrameUpdated;

    // Tracking and the camera picture run while a session runs (an enabled ARSession).
    virtual void SetSessionRunning(bool running) = 0;
    // Tracking starts again: every plane is dropped and nothing seen so far counts.
    virtual void ResetSession() = 0;
    // Planes are found and grown only while detection is on; the ones found stay either way.
    virtual void SetPlaneDetection(bool enabled) = 0;

    // The camera's pose this frame.
    virtual Pose CameraPose() const = 0;
    // The vertical field of view, degrees, of the camera picture as it fills a screen of this
    // size (the picture is cropped to the screen's shape, so it changes when the screen turns).
    virtual float FieldOfView(int screenWidth, int screenHeight) const = 0;
    // The planes tracked now, in the order they were found.
    virtual const std::vector<ARPlane>& Planes() const = 0;
    // When two planes found apart turn out to be one surface, one takes the other in and the
    // other is no longer tracked: the plane that now holds `plane`'s surface (after every later
    // merge too), or no id for a plane that is tracked, was dropped or was never given. A reset
    // forgets every merge.
    virtual TrackableId SubsumedBy(TrackableId plane) const = 0;
    // Whether the pose and the planes can be relied on this frame, and if not, why.
    virtual TrackingStatus Status() const = 0;

    // What a phone's framework may lack; the defaults are what a phone without it gives.
    // This frame's depth image (DepthImage says what it holds and how it maps to the screen),
    // or null: the phone measures no depth, or no session runs. It stays as it is until the next
    // frame begins.
    virtual const DepthImage* Depth() const { return nullptr; }
    // This frame's light estimate, or none: the phone makes none, or no session runs.
    virtual std::optional<Engine::LightEstimate> LightEstimate() const { return std::nullopt; }
};

}  // namespace Engine
