#pragma once

#include "ar/AnchorDirection.h"
#include "ar/PlacementType.h"
#include "ar/TVAnchoringController.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class ObjectTemplate;
}

class TwoTouchRotate;

// Carries the virtual television in the AR view: owns the one current set (an instance of the
// chosen size's template, attached under the anchor parent), puts it at its anchor point, shows or
// hides its stand, and announces every change of anchoring. The placement modes move and turn the
// holder's object as a whole; while the set stands, a TwoTouchRotate on that object lets two
// fingers turn it. All calls on the main thread.
class TVHolderController : public Engine::Component {
public:
    // Replaces the set with an instance of `tvPrefab`, which keeps the holder's current anchor
    // direction (`anchorDirection` is not applied). A template without a TVAnchoringController at
    // its root is refused with an error and the old set stays. Called by the size swap.
    void SetupWithTVPrefab(const Engine::ObjectTemplate& tvPrefab, AnchorDirection anchorDirection);
    // Records the kind of surface the set was put on: standing adds the rotation, hanging removes
    // it (the turn it gave stays); the stand follows when there is a set. Called by plane placement.
    void SetupForPlacementType(PlacementType placementType);
    // Records the direction and applies it. Called by plane placement.
    void SetupForAnchorDirection(AnchorDirection anchorDirection);
    // Wall or stand anchoring chosen in manual placement. Called by the AR page.
    void TogglePlacement(bool isWallMode, bool manualMode);
    // In manual placement the set always sits at its vertical anchor point. Called by the
    // placement switch.
    void SetManual(bool manual);

    AnchorDirection GetCurrentAnchorDirection() const { return currentAnchorDirection; }
    bool InManualMode() const { return inManualMode; }
    // The current set's anchoring component, or nullptr before the first set (or once it is gone).
    TVAnchoringController* GetCurrentTV() const { return anchoringController.Get(); }

    void SetVisible(bool visible);
    bool IsVisible() const;
    // The rotation on the holder's object, or nullptr; one already marked for destruction counts as
    // gone.
    TwoTouchRotate* GetTwoTouchRotate() const;

    // Raised after every complete application of an anchor direction to a set.
    Engine::Event<> OnAnchorUpdated;

    // "anchorParent", "tvVisuals", "anchoringController" (a set authored into the scene).
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Sets up a set authored into the scene.
    void Start() override;

private:
    void UpdateAnchorDirection(AnchorDirection direction);
    void SetAnchorPoint(AnchorDirection direction);
    void InstantiatePrefab(const Engine::ObjectTemplate& tvPrefab);
    void RemoveOldPrefab();

    Engine::Ref<Engine::GameObject> anchorParent;
    Engine::Ref<Engine::GameObject> tvVisuals;
    Engine::Ref<TVAnchoringController> anchoringController;
    AnchorDirection currentAnchorDirection = AnchorDirection::Vertical;
    PlacementType currentPlacementType = PlacementType::Vertical;
    bool inManualMode = false;
};
