/*
 * Shows the offered size beside the set and lays out its image and text from the entry authored
 * for that size. SetUpsell picks the entry, and SetOrientation places the hint by it, so they are
 * called in that order.
 */
#include "ar/UpsellController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>

#include <algorithm>

void UpsellController::SetUpsell(int size) {
    const auto entry = std::find_if(UpsellDatas.begin(), UpsellDatas.end(),
                                    [size](const UpsellData& data) { return data.Size == size; });
    // Without an entry this is empty and SetOrientation does nothing, though the hint is still
    // shown with its text.
    currentUpsell = entry == UpsellDatas.end() ? std::nullopt : std::optional<UpsellData>(*entry);
    ShowHint(true);
    if (Text) Text->SetText(fmt::format("{0}\"", size));
}

void UpsellController::SetOrientation(AnchorDirection anchorDirection) {
    if (!currentUpsell) return;
    // Only a standing set outside manual mode shifts the hint; image and text move by the same
    // offset.
    const glm::vec3 offset =
        anchorDirection == AnchorDirection::Horizontal && !isManual ? currentUpsell->HorizontalPosition : glm::vec3(0);
    if (UpsellImage) {
        UpsellImage->SetLocalScale(currentUpsell->Scale);
        UpsellImage->SetLocalPosition(offset);
    }
    if (Text) Text->GetTransform().SetLocalPosition(currentUpsell->TextPosition + offset);
    currentAnchorDirection = anchorDirection;
}

void UpsellController::SetManual(bool manual) {
    isManual = manual;
    // Lays the hint out again for the last direction applied.
    SetOrientation(currentAnchorDirection);
}

void UpsellController::ClearUpsell() { ShowHint(false); }

void UpsellController::ShowHint(bool shown) {
    if (UpsellImage) UpsellImage->GetGameObject().SetActive(shown);
    if (Text) Text->GetGameObject().SetActive(shown);
}

void UpsellController::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("UpsellImage", UpsellImage);
    visitor.Field("Text", Text);
    visitor.Field("UpsellDatas", UpsellDatas);
}
