#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Fades and switches input for a whole subtree: alpha multiplies down the tree, and a group that
// is not interactable or does not block raycasts passes that on to everything beneath it.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    // Held within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the alphas of the enabled groups on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group on `object` or an ancestor is not interactable.
    static bool EffectiveInteractable(const GameObject& object);
    // False when an enabled group on `object` or an ancestor does not block raycasts: touches go
    // through everything beneath such a group.
    static bool EffectiveBlocksRaycasts(const GameObject& object);

    void DescribeFields(FieldVisitor& visitor) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine::UI
