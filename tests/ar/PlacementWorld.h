#pragma once

// The app's AR rig (content/resources/AR/ARScene.json) in a scene on a 100 x 100 screen, with
// tracking, touches and the UI's event system faked: the camera stands where the test puts it,
// looking with a 90-degree field of view, so the screen centre's ray is the camera's forward.

#include "ar/ARPlacement.h"
#include "ar/PlaceManually.h"
#include "ar/PlaceOnPlane.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"

#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Math3D.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/ui/EventSystem.h"
#include "tests/ar_tracking/ARTestBed.h"
#include "tests/support/ARRig.h"
#include "tests/ui/UiFixture.h"

#include <string>

namespace ARTest {

using Engine::Testing::MakePlane;

class PlacementWorld {
public:
    PlacementWorld() {
        RegisterARRigTypes();
        devices_.Add<Engine::ScreenDevice>(screen);
        devices_.Add<Engine::TouchDevice>(fingers);
        devices_.Add<Engine::ARTrackingDevice>(tracking);
        loop.AddSystem(frames_);
        loop.AddSystem(events);
        rig_ = &AddARRig({"Nova", "Cinema"});
        LookFrom({0, 1.4f, 0}, 0, 0);
    }
    ~PlacementWorld() { Engine::Resources::UnloadAll(); }
    PlacementWorld(const PlacementWorld&) = delete;
    PlacementWorld& operator=(const PlacementWorld&) = delete;

    ARPlacement& Placement() const { return *Find("ARPlacement").GetComponent<ARPlacement>(); }
    PlaceManually& Manual() const { return *Find("ARPlacement").GetComponent<PlaceManually>(); }
    PlaceOnPlane& OnPlane() const { return *Find("ARPlacement").GetComponent<PlaceOnPlane>(); }
    Engine::GameObject& HolderObject() const { return Find("TVHolder"); }
    TVHolderController& Holder() const { return *HolderObject().GetComponent<TVHolderController>(); }
    SwapController& Swap() const { return *HolderObject().GetComponent<SwapController>(); }
    Engine::GameObject& Preview() const { return Find("PlacementPreview"); }
    Engine::Transform& Placed() const { return HolderObject().GetTransform(); }
    Engine::GameObject& Find(const std::string& path) const { return *rig_->Find(path); }

    // The camera pose for the next frame: yaw turns right, pitch looks down (degrees).
    void LookFrom(glm::vec3 position, float yaw, float pitch) {
        tracking.pose = Engine::Pose{position, Engine::Math3D::Euler({pitch, yaw, 0})};
    }

    // A finger at the screen centre (or at `point`) in this phase for one frame.
    void Touch(Engine::TouchPhase phase, glm::vec2 point = {50, 50}) {
        fingers.touches = {Engine::Touch{0, point, {0, 0}, phase}};
        loop.RunFrame();
    }
    void NoTouch(int frames = 1) {
        fingers.touches.clear();
        loop.RunFrames(frames);
    }
    // Down and up again.
    void Tap(glm::vec2 point = {50, 50}) {
        Touch(Engine::TouchPhase::Began, point);
        Touch(Engine::TouchPhase::Ended, point);
        NoTouch();
    }

    Engine::Testing::SquareScreen screen;
    Engine::UI::Testing::FakeTouches fingers;
    Engine::Testing::FakeTracking tracking;

private:
    Engine::DeviceInstallation devices_;
    TrackingFrames frames_{tracking};

public:
    Engine::Scene scene{"ar-test"};
    Engine::FrameLoop loop{scene};
    Engine::UI::EventSystem events;

private:
    Engine::GameObject* rig_ = nullptr;
};

}  // namespace ARTest
