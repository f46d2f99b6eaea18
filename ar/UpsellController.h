#pragma once

#include "ar/AnchorDirection.h"
#include "ar/UpsellData.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine {
class Transform;
class WorldText;
}  // namespace Engine

// The upsell hint beside the set: an outline of a larger size of the same line with a label
// giving that size. The size swap shows it, hides it and lays it out after every anchoring
// change; the placement switch tells it whether manual placement is in force.
class UpsellController : public Engine::Component {
public:
    // Picks the table's entry for `size` (none when the table lacks it) and shows the image and
    // the label, which reads the size and the inch mark. Moves nothing: SetOrientation does.
    void SetUpsell(int size);
    // Lays the hint out for a set hung (or floating) or standing; nothing before a SetUpsell.
    void SetOrientation(AnchorDirection anchorDirection);
    // Lays the hint out again for the direction last laid out.
    void SetManual(bool manual);
    // Hides the image and the label; the entry in use stays.
    void ClearUpsell();

    // "UpsellImage", "Text", "UpsellDatas".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    void ShowHint(bool shown);

    Engine::Ref<Engine::Transform> UpsellImage;
    Engine::Ref<Engine::WorldText> Text;
    std::vector<UpsellData> UpsellDatas;
    std::optional<UpsellData> currentUpsell;
    bool isManual = false;
    AnchorDirection currentAnchorDirection = AnchorDirection::Vertical;
};
