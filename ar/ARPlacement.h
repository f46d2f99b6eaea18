#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ARPlacementMode;
class PlaceManually;
class PlaceOnPlane;
class TVHolderController;
class UpsellController;

// The placement switch: holds the manual and the plane mode, keeps exactly one of them enabled
// once the AR page has chosen, forwards the page's commands to the one in force, and every frame
// tells the page what that mode wants shown. Manual placement is in force from creation until the
// page's first choice. Finds by search in the loaded scene: the TVHolderController and the
// UpsellController.
class ARPlacement : public Engine::Component {
public:
    void SetupForManualPlacement();
    // Switching from manual placement resets tracking and hides the TV until it is placed again;
    // calling it again while plane placement is in force resets nothing.
    void SetupForPlanePlacement();
    // The tap-to-place button.
    void PlaceTV();
    // The AR page's first view, its reset button and its destruction.
    void Reset();

    // Every frame exactly one of these two is raised: Show while the mode in force wants the
    // tap-to-place message, Hide otherwise. Handlers must bear repeating.
    Engine::Event<> OnShowTapToPlaceMessage;
    Engine::Event<> OnHideTapToPlaceMessage;
    // Raised in every frame in which the mode in force reports a tracked plane.
    Engine::Event<> OnFoundPlaneMessage;

    // "placeManually", "placeOnPlane".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    // Frame loop only.
    void Update() override;

private:
    // Tells the holder and the hint whether manual placement is in force.
    void SetManual(bool manual);

    Engine::Ref<PlaceManually> placeManually;
    Engine::Ref<PlaceOnPlane> placeOnPlane;
    Engine::Ref<TVHolderController> tVHolderController;
    Engine::Ref<UpsellController> upsellController;
    Engine::Ref<ARPlacementMode> currentPlacementMode;
};
