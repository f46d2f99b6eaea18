#pragma once

// The app's AR rig (content/resources/AR/ARScene.json) in a scene on a 100 x 100 screen, with
// tracking, touches and the UI's event system faked: the camera stands where the test puts it,
// looking with a 90-degree field of view, so the screen centre's ray is the camera's forward.

#include "ar/ARPlacement.h"
#include "ar/PlaceManually.h"
#include "ar/PlaceOnPlane.h"
#include "ar/RegisterARTypes.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"
#include "capture/RegisterCaptureTypes.h"
#include "catalogue/RegisterCatalogueTypes.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/ar/RegisterARTrackingTypes.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math3D.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RegisterUITypes.h"
#include "tests/ar_tracking/ARTestBed.h"
#include "tests/ui/UiFixture.h"

#include <filesystem>

namespace ARTest {

using Engine::Testing::MakePlane;

// The tracking device raises its frame event in the frame's input step, as the phone's does.
class TrackingFrames : public Engine::FrameSystem {
public:
    explicit TrackingFrames(Engine::ARTrackingDevice& tracking) : tracking_(tracking) {}
    void ReadInput() override { tracking_.OnFrameUpdated.Invoke(); }

private:
    Engine::ARTrackingDevice& tracking_;
};

class PlacementWorld {
public:
    PlacementWorld() {
        RegisterCatalogueTypes();
        RegisterARTypes();
        RegisterCaptureTypes();  // the AR scene holds the picture capture
        Engine::RegisterRenderTypes();
        Engine::RegisterUITypes();
        Engine::RegisterARTrackingTypes();
        Engine::Resources::SetContentRoot(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
        devices_.Add<Engine::ScreenDevice>(screen);
        devices_.Add<Engine::TouchDevice>(fingers);
        devices_.Add<Engine::ARTrackingDevice>(tracking);
        loop.AddSystem(frames_);
        loop.AddSystem(events);
        Engine::Instantiate(Engine::TemplateLoader::Parse(R"({"name": "DeviceManager", "components": [
            {"type": "DeviceManager", "deviceCollections": [{"asset": "Catalogue/Nova"}, {"asset": "Catalogue/Cinema"}]}]})",
                                                          "DeviceManager.json")
                                ->Root());
        rig_ = &Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("AR/ARScene")->Root());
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
