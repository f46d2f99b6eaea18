/*
 * Resolves a line name and size to a television template, hands it to the holder, and updates the
 * upsell hint whenever the holder reports an anchoring change. The hint is not touched by the swap
 * itself: the holder raises its event during the swap, and the handler reads the sizes recorded
 * beforehand.
 */
#include "ar/SwapController.h"

#include "ar/TVHolderController.h"
#include "ar/UpsellController.h"
#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <memory>

void SwapController::SetupWith(const std::string& name, int chosen, int upsell, AnchorDirection anchorDirection) {
    // Recorded before the holder is called, because HandleAnchorUpdated runs inside that call and
    // compares these two.
    size = chosen;
    upsellSize = upsell;
    const DeviceManager* catalogue = Engine::FindFirstActive(deviceManager);
    if (!catalogue) return;

    const std::shared_ptr<DeviceCollection> line = catalogue->FindLine(name);
    if (!line) {
        Engine::Log::Error("Collection \"" + name + "\" does not exist");
        return;
    }
    const std::shared_ptr<Device> device = line->DeviceOfSize(chosen);
    if (!device) {
        Engine::Log::Error(fmt::format("Collection \"{0}\" does not have a size {1} device", name, chosen));
        return;
    }
    if (!device->Prefab()) {
        Engine::Log::Error(
            fmt::format("Collection \"{0}\" does not have a prefab for the size {1} device", name, chosen));
        return;
    }
    if (tVHolderController) tVHolderController->SetupWithTVPrefab(*device->Prefab(), anchorDirection);
}

void SwapController::OnEnable() {
    if (tVHolderController) {
        anchorUpdated = tVHolderController->OnAnchorUpdated.Subscribe(this, &SwapController::HandleAnchorUpdated);
    }
}

void SwapController::OnDisable() { anchorUpdated.Reset(); }

void SwapController::HandleAnchorUpdated() {
    if (!upsellController) return;
    // With 55 chosen and 65 offered the hint appears; with 65 and 65 it is cleared.
    if (ShouldUpsell(size, upsellSize)) {
        // The size comes first: SetOrientation lays out the entry that SetUpsell has picked.
        upsellController->SetUpsell(upsellSize);
        upsellController->SetOrientation(tVHolderController->GetCurrentAnchorDirection());
    } else {
        upsellController->ClearUpsell();
    }
}

void SwapController::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("tVHolderController", tVHolderController);
    visitor.Field("deviceManager", deviceManager);
    visitor.Field("upsellController", upsellController);
}
