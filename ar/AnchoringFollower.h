#pragma once

#include "ar/SetBounds.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <optional>

namespace Engine {
class MeshRenderer;
}

class TVHolderController;

// Something around the set (its shadow, the viewing guidance) that is laid out again after every
// anchoring change of the TV holder, while it is enabled.
class AnchoringFollower : public Engine::Component {
public:
    // "holder".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Runs inside the holder's OnAnchorUpdated.
    virtual void HandleAnchorUpdated() = 0;

    TVHolderController* Holder() const { return holder.Get(); }
    // The holder's set hangs (on a wall, or floating in manual placement) rather than stands.
    bool SetHangs() const;
    // The box the holder's current set fills in the anchor parent's axes, where the anchor
    // parent's children lay themselves out; nothing without a set.
    std::optional<SetBounds> MeasureSet() const;
    // The current set's screen (its mesh named "Screen"), or nullptr.
    Engine::MeshRenderer* FindScreen() const;

private:
    Engine::Ref<TVHolderController> holder;
    Engine::Subscription anchorUpdated;  // while enabled
};
