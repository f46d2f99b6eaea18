/*
 * Listens to the TV holder's anchor updates only while enabled, and answers how the current set is
 * mounted and how much room it takes.
 */
#include "ar/AnchoringFollower.h"

#include "ar/TVHolderController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

void AnchoringFollower::OnEnable() {
    if (holder) holder->OnAnchorUpdated.Add(this, &AnchoringFollower::HandleAnchorUpdated);
}

void AnchoringFollower::OnDisable() {
    if (holder) holder->OnAnchorUpdated.Remove(this, &AnchoringFollower::HandleAnchorUpdated);
}

// Manual placement counts as hanging even with a horizontal anchor. Requires holder to be set.
bool AnchoringFollower::SetHangs() const {
    return holder->GetCurrentAnchorDirection() == AnchorDirection::Vertical || holder->InManualMode();
}

// Measures in the space of the parent, the one in which the local position of `space` is
// expressed. Empty without a holder, a current TV or a parent.
std::optional<SetBounds> AnchoringFollower::MeasureSetBeside(const Engine::Transform& space) const {
    const TVAnchoringController* tv = holder ? holder->GetCurrentTV() : nullptr;
    const Engine::Transform* parent = space.Parent();
    if (!tv || !parent) return std::nullopt;
    return SetBounds::Measure(tv->GetGameObject(), *parent);
}

void AnchoringFollower::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("holder", holder);
}
