#pragma once

#include "framework/page/PageView.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DeviceSelection;
class HelpOverlayView;
class ManualButton;
class ModalView;
class TrackingHint;

namespace Engine {
class RectTransform;
}

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

// The AR page's view: the controls that float over the camera picture. Every field is an authored
// reference to an object of the same name.
class ARView : public MVC::App::Page::PageView {
public:
    Engine::Ref<Engine::UI::Button> MenuButton;
    // Stand and wall anchoring in manual placement.
    Engine::Ref<Engine::UI::Button> StandModeButton;
    Engine::Ref<Engine::UI::Button> WallModeButton;
    // Starts plane detection again.
    Engine::Ref<Engine::UI::Button> ResetButton;
    Engine::Ref<Engine::UI::Button> HelpButton;
    // Wired by the capture components, not by the page.
    Engine::Ref<Engine::UI::Button> CameraButton;
    Engine::Ref<Engine::UI::Button> DetailsButton;
    // The group of the two mode buttons.
    Engine::Ref<Engine::GameObject> StandModeButtons;
    Engine::Ref<ModalView> ManualModal;
    // Shows the line's picture.
    Engine::Ref<Engine::UI::Image> DetailsButtonImage;
    Engine::Ref<::DeviceSelection> DeviceSelection;
    // May be absent.
    Engine::Ref<Engine::UI::Text> ModelNameText;
    Engine::Ref<Engine::UI::Button> PlaceTvButton;
    Engine::Ref<ManualButton> ManualPlacement;
    Engine::Ref<Engine::GameObject> ScanAnimation;
    // Why tracking is limited or lost and what to do; may be absent.
    Engine::Ref<::TrackingHint> TrackingHint;
    Engine::Ref<HelpOverlayView> HelpView;
    // The mode indicator, and where it sits for each mode.
    Engine::Ref<Engine::UI::Image> ModeSelectionImage;
    Engine::Ref<Engine::RectTransform> ModeSelectionStand;
    Engine::Ref<Engine::RectTransform> ModeSelectionWall;

    // Raised in every frame while the view lives.
    Engine::Event<> updateAction;

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
};
