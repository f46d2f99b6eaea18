/*
 * Ties a derived component to the holder's anchoring event while it is enabled, and answers from
 * the set the holder has at that moment: whether it hangs, what box it fills and which mesh is its
 * screen. Nothing is cached, so an answer holds only until the set or its anchoring changes. The
 * last two come back empty without a holder or a set.
 */
#include "ar/AnchoringFollower.h"

#include "ar/TVHolderController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Scripts and the television templates name the set's screen so.
constexpr const char* ScreenName = "Screen";

}  // namespace

void AnchoringFollower::OnEnable() {
    if (holder) anchorUpdated = holder->OnAnchorUpdated.Subscribe(this, &AnchoringFollower::HandleAnchorUpdated);
}

void AnchoringFollower::OnDisable() { anchorUpdated.Reset(); }

// Needs an assigned holder, without which OnEnable makes no subscription either.
bool AnchoringFollower::SetHangs() const {
    return holder->GetCurrentAnchorDirection() == AnchorDirection::Vertical || holder->InManualMode();
}

std::optional<SetBounds> AnchoringFollower::MeasureSet() const {
    const TVAnchoringController* tv = holder ? holder->GetCurrentTV() : nullptr;
    const Engine::Transform* parent = tv ? tv->GetTransform().Parent() : nullptr;
    if (!parent) return std::nullopt;
    return SetBounds::Measure(tv->GetGameObject(), *parent);
}

Engine::MeshRenderer* AnchoringFollower::FindScreen() const {
    const TVAnchoringController* tv = holder ? holder->GetCurrentTV() : nullptr;
    const Engine::GameObject* found = tv ? tv->GetGameObject().Find(ScreenName) : nullptr;
    return found ? found->GetComponent<Engine::MeshRenderer>() : nullptr;
}

void AnchoringFollower::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("holder", holder);
}
