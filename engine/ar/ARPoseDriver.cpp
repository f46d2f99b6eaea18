/*
 * Copies the tracked camera pose to its object, and the field of view to a camera beside it, on
 * enabling and on each frame update until disabled.
 */
#include "engine/ar/ARPoseDriver.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/core/Transform.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace Engine {

void ARPoseDriver::OnEnable() {
    // Applied at once, so the object does not wait at a stale pose for the next update.
    Apply();
    frameUpdated = Platform::Get<ARTrackingDevice>().OnFrameUpdated.Subscribe(this, &ARPoseDriver::Apply);
}

// A device already gone (the platform taken down before the scene) leaves nothing to remove.
void ARPoseDriver::OnDisable() { frameUpdated.Reset(); }

void ARPoseDriver::Apply() {
    const ARTrackingDevice& device = Platform::Get<ARTrackingDevice>();
    const Pose pose = device.CameraPose();
    Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // The camera is optional; its field of view is recomputed each time because the screen's
    // dimensions can change.
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(device.FieldOfView(Screen::Width(), Screen::Height()));
    }
}

}  // namespace Engine
