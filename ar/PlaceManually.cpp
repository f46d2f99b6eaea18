/*
 * Keeps the target at a fixed offset ahead of the camera while one flag is set, and leaves it
 * alone once the flag clears. A new touch outside the UI and PlaceTV both end in ToggleLock, so
 * either can fix the set or pick it up. Update reads the touch before it moves the target, so a
 * tap that fixes the set also stops that frame's move.
 */
#include "ar/PlaceManually.h"

#include "ar/TVHolderController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Transform.h"
#include "engine/device/Input.h"

void PlaceManually::Reset() { lockObjectToCamera = true; }

void PlaceManually::PlaceTV() { ToggleLock(); }

void PlaceManually::OnEnable() {
    Reset();
    if (TVHolderController* holder = Engine::FindFirstActive(tvHolderController)) holder->SetVisible(true);
}

void PlaceManually::Update() {
    UpdateLock();
    UpdatePosition();
}

void PlaceManually::ToggleLock() {
    const bool wasFollowing = lockObjectToCamera;
    lockObjectToCamera = !lockObjectToCamera;
    // The flag has already flipped here, so a listener that asks ShowTapMessage gets false.
    if (wasFollowing) OnPlaced.Invoke();
}

void PlaceManually::UpdateLock() {
    if (Engine::Input::TouchCount() == 0) return;
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    if (!IsOverUI(touch) && touch.phase == Engine::TouchPhase::Began) ToggleLock();
}

void PlaceManually::UpdatePosition() {
    if (!lockObjectToCamera || !targetCamera || !targetToPlace) return;
    const glm::quat camera = targetCamera->Rotation();
    targetToPlace->SetPosition(targetCamera->Position() + camera * offsetPosition);
    targetToPlace->SetRotation(camera);
}

void PlaceManually::DescribeFields(Engine::FieldVisitor& visitor) {
    ARPlacementMode::DescribeFields(visitor);
    visitor.Field("targetCamera", targetCamera);
    visitor.Field("targetToPlace", targetToPlace);
}
