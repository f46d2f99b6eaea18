#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

// Base of the controls a finger can press (button, toggle, dropdown). The event system finds the
// nearest one above the touch target that was hit and calls Tap() when the finger lifts on it.
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself, enabled, active, and every canvas group above lets it take input.
    bool IsInteractable() const;

    // What a tap on the control does; nothing when it is not interactable.
    void Tap();

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    Selectable() = default;
    virtual void OnTap() = 0;

private:
    bool interactable_ = true;
};

}  // namespace Engine::UI
