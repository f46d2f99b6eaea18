/*
 * Builds a small scene from JSON templates and gives tests short ways to reach its parts.
 * Constructing the world registers the component types and connects the scripted fingers; AddRig
 * then instantiates the rig, and a frame of the loop has to run before its components have
 * started. The accessors look objects up by path on every call, so they follow sets that come and
 * go under the anchor.
 */
#pragma once

// A scene with a frame loop and scripted fingers, holding the TV holder the way the app's scene
// does: TVHolder (holder, swap, hint) > TVVisuals > Anchor, with the hint's image and label beside
// the sets under the anchor.

#include "ar/RegisterARTypes.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"
#include "ar/TwoTouchRotate.h"
#include "ar/UpsellController.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/TouchDevice.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/WorldText.h"
#include "tests/ui/UiFixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace ARTest {

using Engine::UI::Testing::FakeTouches;

// The hint's table: 75 and 85 inches.
constexpr const char* HolderRig = R"({
  "name": "TVHolder",
  "components": [
    { "type": "TVHolderController", "anchorParent": { "ref": "TVVisuals/Anchor" }, "tvVisuals": { "ref": "TVVisuals" } },
    { "type": "UpsellController", "UpsellImage": { "ref": "TVVisuals/Anchor/UpsellImage" },
      "Text": { "ref": "TVVisuals/Anchor/UpsellText" },
      "UpsellDatas": [
        { "Size": 75, "Scale": [1.66, 0.93, 1], "HorizontalPosition": [0, 0.6, 0.1], "TextPosition": [0, 0.55, 0] },
        { "Size": 85, "Scale": [1.88, 1.06, 1], "HorizontalPosition": [0, 0.7, 0.1], "TextPosition": [0, 0.62, 0] } ] },
    { "type": "SwapController", "tVHolderController": { "ref": "." }, "upsellController": { "ref": "." } }
  ],
  "children": [ { "name": "TVVisuals", "children": [ { "name": "Anchor", "children": [
    { "name": "UpsellImage", "active": false },
    { "name": "UpsellText", "active": false, "components": [ { "type": "WorldText" } ] } ] } ] } ]
})";

// A television in miniature: its anchoring component with distinct anchor points, a screen and a
// stand.
inline std::shared_ptr<Engine::ObjectTemplate> MakeTelevision(const std::string& file, glm::vec3 vertical,
                                                              glm::vec3 horizontal) {
    // Doubled braces are literal JSON braces to fmt, and each single pair takes one number, the
    // vertical point's three first. A vertical point of (0, 0.5, 0) therefore becomes
    // "verticalPosition": [0, 0.5, 0]. The file name is only handed on to the parser.
    return Engine::TemplateLoader::Parse(
        fmt::format(R"({{"name": "Television",
          "components": [{{"type": "TVAnchoringController", "stand": {{"ref": "Stand"}},
                           "verticalPosition": [{}, {}, {}], "horizontalPosition": [{}, {}, {}]}}],
          "children": [{{"name": "Screen"}}, {{"name": "Stand"}}]}})",
                    vertical.x, vertical.y, vertical.z, horizontal.x, horizontal.y, horizontal.z),
        file);
}

class HolderWorld {
public:
    // Registration comes before any AddRig, because the templates name their component types as
    // strings.
    HolderWorld() {
        RegisterARTypes();
        Engine::RegisterRenderTypes();
        devices_.Add<Engine::TouchDevice>(fingers);
    }
    // The loop is built on this object's scene and the update counter captures this, so a copy
    // would be tied to the original.
    HolderWorld(const HolderWorld&) = delete;
    HolderWorld& operator=(const HolderWorld&) = delete;

    // Puts the rig into the scene; its Start runs in the next frame.
    void AddRig() { rig_ = &Engine::Instantiate(Engine::TemplateLoader::Parse(HolderRig, "HolderRig.json")->Root()); }

    // This and the accessors below dereference rig_ unchecked, so AddRig has to come first.
    Engine::GameObject& Rig() const { return *rig_; }
    TVHolderController& Holder() const { return *rig_->GetComponent<TVHolderController>(); }
    SwapController& Swap() const { return *rig_->GetComponent<SwapController>(); }
    UpsellController& Upsell() const { return *rig_->GetComponent<UpsellController>(); }
    Engine::GameObject& Anchor() const { return *rig_->Find("TVVisuals/Anchor"); }
    Engine::GameObject& HintImage() const { return *rig_->Find("TVVisuals/Anchor/UpsellImage"); }
    Engine::WorldText& HintText() const {
        return *rig_->Find("TVVisuals/Anchor/UpsellText")->GetComponent<Engine::WorldText>();
    }
    // The set under the anchor, or nullptr.
    Engine::GameObject* Television() const { return Anchor().Find("Television"); }
    // Needs a set under the anchor: Television() is not checked for nullptr here, nor in
    // SetPosition.
    bool StandShown() const { return Television()->Find("Stand")->ActiveSelf(); }
    // Relative to the anchor, so moving the whole holder does not change it.
    glm::vec3 SetPosition() const { return Television()->GetTransform().LocalPosition(); }
    int AnchorUpdates() const { return anchorUpdates_; }

    // Call it once, after AddRig: earlier updates are not counted, and a second call would add a
    // second handler and count each update twice.
    void CountAnchorUpdates() {
        Holder().OnAnchorUpdated.Add([this] { ++anchorUpdates_; });
    }

    // Declared ahead of devices_, which is given it, so it is destroyed after it.
    FakeTouches fingers;

private:
    Engine::DeviceInstallation devices_;

public:
    // The loop takes the scene, so the scene is declared first. Both are destroyed before
    // devices_.
    Engine::Scene scene{"ar-test"};
    Engine::FrameLoop loop{scene};

private:
    // Points into the scene; null until AddRig.
    Engine::GameObject* rig_ = nullptr;
    int anchorUpdates_ = 0;
};

}  // namespace ARTest
