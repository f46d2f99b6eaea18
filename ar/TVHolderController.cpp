/*
 * Replaces the television under the anchor parent and keeps its stand, position and rotation
 * component in line with the anchoring. Changes of direction and of manual mode both end in
 * UpdateAnchorDirection, which sets the stand, then the position, and only then notifies the
 * subscribers. Direction, placement type and manual mode live in the holder, not in the set, so
 * they outlast a swap and can be set before there is a set.
 */
#include "ar/TVHolderController.h"

#include "ar/TwoTouchRotate.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Destroy.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

namespace {

// Scripts and the scene's other components find the set by this name, whatever its template's
// root is called.
constexpr const char* TelevisionName = "Television";

}  // namespace

// The template is checked before the old set is removed, so a refusal leaves the scene as it was.
void TVHolderController::SetupWithTVPrefab(const Engine::ObjectTemplate& tvPrefab, AnchorDirection) {
    if (!tvPrefab.Root().GetComponent<TVAnchoringController>()) {
        const std::string& name = tvPrefab.AssetPath().empty() ? tvPrefab.Root().Name() : tvPrefab.AssetPath();
        Engine::Log::Error(
            fmt::format("TVHolderController: the television template \"{}\" has no TVAnchoringController at its root; "
                        "the set shown stays",
                        name));
        return;
    }
    RemoveOldPrefab();
    InstantiatePrefab(tvPrefab);
    UpdateAnchorDirection(currentAnchorDirection);
    SetupForPlacementType(currentPlacementType);
    // SetupForPlacementType has just set the stand by placement type; applying the direction again
    // gives the direction the last word. Subscribers are therefore notified twice in one swap and
    // must tolerate the repeat.
    UpdateAnchorDirection(currentAnchorDirection);
}

void TVHolderController::SetupForPlacementType(PlacementType placementType) {
    currentPlacementType = placementType;
    TVAnchoringController* tv = anchoringController.Get();
    // Every type other than Vertical counts as standing.
    if (placementType != PlacementType::Vertical) {
        if (tv) tv->SetupForHorizontal();
        // A rotation already marked for destruction is not found here, so hanging and standing
        // again in quick succession still ends with a live one.
        if (!GetTwoTouchRotate()) GetGameObject().AddComponent<TwoTouchRotate>();
    } else {
        if (tv) tv->SetupForVertical();
        if (TwoTouchRotate* rotate = GetTwoTouchRotate()) Engine::Destroy(*rotate);
    }
}

void TVHolderController::SetupForAnchorDirection(AnchorDirection anchorDirection) {
    UpdateAnchorDirection(anchorDirection);
}

void TVHolderController::TogglePlacement(bool isWallMode, bool manualMode) {
    // Set before the direction is applied, because SetAnchorPoint reads it.
    inManualMode = manualMode;
    SetupForAnchorDirection(isWallMode ? AnchorDirection::Vertical : AnchorDirection::Horizontal);
}

void TVHolderController::SetManual(bool manual) {
    inManualMode = manual;
    UpdateAnchorDirection(currentAnchorDirection);
}

void TVHolderController::SetVisible(bool visible) {
    if (tvVisuals) tvVisuals->SetActive(visible);
}

// Asks for the state in the hierarchy, so an inactive parent also makes the set count as not
// visible.
bool TVHolderController::IsVisible() const { return tvVisuals && tvVisuals->ActiveInHierarchy(); }

TwoTouchRotate* TVHolderController::GetTwoTouchRotate() const {
    for (const auto& component : GetGameObject().Components()) {
        auto* rotate = dynamic_cast<TwoTouchRotate*>(component.get());
        if (rotate && !rotate->IsMarkedForDestroy()) return rotate;
    }
    return nullptr;
}

void TVHolderController::Start() { UpdateAnchorDirection(currentAnchorDirection); }

void TVHolderController::UpdateAnchorDirection(AnchorDirection direction) {
    currentAnchorDirection = direction;
    TVAnchoringController* tv = anchoringController.Get();
    // Without a set the direction is only recorded, and no event is raised; the next set picks it
    // up.
    if (!tv) return;
    if (currentAnchorDirection == AnchorDirection::Horizontal) {
        tv->SetupForHorizontal();
    } else {
        tv->SetupForVertical();
    }
    // The set must be in place before the event, since subscribers may measure it.
    SetAnchorPoint(direction);
    OnAnchorUpdated.Invoke();
}

void TVHolderController::SetAnchorPoint(AnchorDirection direction) {
    TVAnchoringController& tv = *anchoringController;
    // Manual mode changes the position but not the stand: a Horizontal set in manual mode shows
    // its stand yet sits at the vertical anchor point.
    const bool hanging = direction == AnchorDirection::Vertical || inManualMode;
    tv.GetTransform().SetLocalPosition(hanging ? tv.GetVerticalAnchorPoint() : tv.GetHorizontalAnchorPoint());
}

void TVHolderController::InstantiatePrefab(const Engine::ObjectTemplate& tvPrefab) {
    const Engine::Transform& authored = tvPrefab.Root().GetTransform();
    Engine::GameObject& tv = Engine::Instantiate(tvPrefab.Root(), anchorParent.Get());
    tv.SetName(TelevisionName);
    // The template is authored at true scale: whatever the anchor parent's scale, the set keeps
    // its own size in the world.
    Engine::Transform& transform = tv.GetTransform();
    const Engine::Transform* parent = transform.Parent();
    // Dividing by the parent's world scale cancels it: authored scale 1 under a parent of scale 2
    // gives local scale 0.5, which is 1 again in the world.
    transform.SetLocalScale(authored.LocalScale() / (parent ? parent->LossyScale() : glm::vec3(1)));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    anchoringController = tv.GetComponent<TVAnchoringController>();
}

void TVHolderController::RemoveOldPrefab() {
    TVAnchoringController* old = anchoringController.Get();
    if (!old) return;
    Engine::GameObject& object = old->GetGameObject();
    // Detached first, so the anchor parent no longer holds the old set when the new one is
    // instantiated under it.
    object.SetParent(nullptr);
    Engine::Destroy(object);
    anchoringController = nullptr;
}

void TVHolderController::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("anchorParent", anchorParent);
    visitor.Field("tvVisuals", tvVisuals);
    visitor.Field("anchoringController", anchoringController);
}
