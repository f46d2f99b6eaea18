#pragma once

#include "engine/ar/TrackingState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

// The card over the AR view that says, while tracking is limited or lost, why, and what to do
// about it ("Move more slowly"); hidden while tracking is normal. Its object is the card.
class TrackingHint : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> Reason;
    Engine::Ref<Engine::UI::Text> Advice;

    void Show(const Engine::TrackingStatus& status);

    // "Reason", "Advice".
    void DescribeFields(Engine::FieldVisitor& visitor) override;
};
