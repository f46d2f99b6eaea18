/*
 * Turns a line name and a size into a television template and passes it to the holder, which swaps
 * the set. The holder then announces its anchoring, and that event, not the swap call itself,
 * updates the upsell hint. The two recorded sizes link both paths: the selection writes them and
 * the event handler reads them. Hint updates arrive only while this component is enabled.
 */
#include "ar/SwapController.h"

#include "ar/SceneLookup.h"
#include "ar/TVHolderController.h"
#include "ar/UpsellController.h"
#include "catalogue/DeviceManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

void SwapController::SetupWith(const std::string& name, int chosen, int upsell, AnchorDirection anchorDirection) {
    // Recorded before the holder is called, because SetupWithTVPrefab raises OnAnchorUpdated
    // before it returns and the handler compares these sizes.
    size = chosen;
    upsellSize = upsell;
    const DeviceManager* catalogue = LookUp(deviceManager, *this);
    if (!catalogue) return;

    const auto& lines = catalogue->DeviceCollections();
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l->ModelName() == name; });
    if (line == lines.end()) {
        Engine::Log::Error("Collection \"" + name + "\" does not exist");
        return;
    }
    const auto& devices = (*line)->Devices();
    const auto device = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d->Size() == chosen; });
    if (device == devices.end()) {
        Engine::Log::Error(fmt::format("Collection \"{0}\" does not have a size {1} device", name, chosen));
        return;
    }
    if (!(*device)->Prefab()) {
        Engine::Log::Error(fmt::format("Collection \"{0}\" does not have a prefab for the size {1} device", name, chosen));
        return;
    }
    if (tVHolderController) tVHolderController->SetupWithTVPrefab(*(*device)->Prefab(), anchorDirection);
}

void SwapController::OnEnable() {
    if (tVHolderController) tVHolderController->OnAnchorUpdated.Add(this, &SwapController::HandleAnchorUpdated);
}

void SwapController::OnDisable() {
    if (tVHolderController) tVHolderController->OnAnchorUpdated.Remove(this, &SwapController::HandleAnchorUpdated);
}

void SwapController::HandleAnchorUpdated() {
    if (!upsellController) return;
    // Sizes 55 and 65 show the hint; 65 and 65 hide it, since the offered size must be strictly
    // larger.
    if (ShouldUpsell(size, upsellSize)) {
        // SetUpsell comes first: SetOrientation places the entry it picked.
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
