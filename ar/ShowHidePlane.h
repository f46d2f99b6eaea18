#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

// Sits on the visual of a detected plane, beside its mesh renderer, and switches the look of that
// renderer between two authored colours. Nothing in the app calls it; a binding in the scene may.
class ShowHidePlane : public Engine::Component {
public:
    void SetVisible(bool visible);

    // "VisibleMaterial", "HiddenMaterial".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Color VisibleMaterial = Engine::Color::White();
    Engine::Color HiddenMaterial = Engine::Color::Clear();
};
