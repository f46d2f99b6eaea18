/*
 * Turns a tracking status into a card with two lines, the reason and the advice, or hides the card
 * when tracking is normal. The state chooses the opening words and the reason chooses the rest, so
 * the same reason reads alike whether tracking is limited or lost.
 */
#include "ar/TrackingHint.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

struct Words {
    const char* reason;
    const char* advice;
};

Words WordsFor(Engine::TrackingReason reason) {
    switch (reason) {
        case Engine::TrackingReason::ExcessiveMotion: return {"the phone is moving too fast", "Move more slowly"};
        case Engine::TrackingReason::InsufficientFeatures:
            return {"the camera sees too little detail", "Point at a wall with some detail"};
        case Engine::TrackingReason::InsufficientLight: return {"it is too dark to see the room", "Turn on more light"};
        // None leaves the switch for the general wording below, so a status without a reason still
        // gets advice.
        case Engine::TrackingReason::None: break;
    }
    return {"the camera has lost its place", "Hold the phone still for a moment"};
}

}  // namespace

void TrackingHint::Show(const Engine::TrackingStatus& status) {
    const bool shown = status.state != Engine::TrackingState::Normal;
    GetGameObject().SetActive(shown);
    if (!shown) return;
    const Words words = WordsFor(status.reason);
    // Normal has already returned, so whatever is not Lost reads as limited.
    const char* state = status.state == Engine::TrackingState::Lost ? "Tracking lost: " : "Tracking limited: ";
    if (Reason) Reason->SetText(std::string(state) + words.reason);
    if (Advice) Advice->SetText(words.advice);
}

void TrackingHint::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("Reason", Reason);
    visitor.Field("Advice", Advice);
}
