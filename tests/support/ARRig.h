#pragma once

// The app's AR rig (content/resources/AR/ARScene.json) without the AR page around it, for the
// tests and benchmarks that drive it themselves: the types it is made of, the rig with a device
// manager for the catalogue lines it shows, and the tracking device's frame event.

#include "ar/RegisterARTypes.h"
#include "capture/RegisterCaptureTypes.h"
#include "catalogue/RegisterCatalogueTypes.h"

#include "engine/ar/ARTrackingDevice.h"
#include "engine/ar/RegisterARTrackingTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/RegisterContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"

#include <fmt/format.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace ARTest {

// The types the rig's templates name, and the app's content to load them from.
inline void RegisterARRigTypes() {
    Engine::RegisterContentTypes();
    Engine::RegisterUITypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterARTrackingTypes();
    RegisterCatalogueTypes();
    RegisterARTypes();
    RegisterCaptureTypes();  // the AR scene holds the picture capture
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
}

// Into the loaded scene: a device manager with the named catalogue lines ("Nova" for
// Catalogue/Nova), and the rig, whose root it returns.
inline Engine::GameObject& AddARRig(std::initializer_list<std::string_view> lines) {
    std::string collections;
    for (const std::string_view line : lines) {
        collections += fmt::format("{}{{\"asset\": \"Catalogue/{}\"}}", collections.empty() ? "" : ", ", line);
    }
    Engine::Instantiate(Engine::TemplateLoader::Parse(fmt::format(R"({{"name": "DeviceManager", "components": [
        {{"type": "DeviceManager", "deviceCollections": [{}]}}]}})",
                                                                  collections),
                                                      "DeviceManager.json")
                            ->Root());
    return Engine::Instantiate(Engine::Resources::Load<Engine::ObjectTemplate>("AR/ARScene")->Root());
}

// The tracking device raises its frame event in the frame's input step, as the phone's does.
class TrackingFrames : public Engine::FrameSystem {
public:
    explicit TrackingFrames(Engine::ARTrackingDevice& tracking) : tracking_(tracking) {}
    void ReadInput() override { tracking_.OnFrameUpdated.Invoke(); }

private:
    Engine::ARTrackingDevice& tracking_;
};

}  // namespace ARTest
