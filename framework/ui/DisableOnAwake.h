#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Hides another object as soon as this component is created: an object authored visible, so it
// can be seen while the view is laid out, that the app shows only when it needs it.
class DisableOnAwake : public Engine::Component {
public:
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> target;
};
