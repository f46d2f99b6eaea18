#pragma once

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// Raises OnClick when tapped. Its touch target is a graphic on its own object or on a descendant.
// Content may wire OnClick to scene methods ("OnClick": {"calls": [...]}).
class Button : public Selectable {
public:
    Engine::SceneEvent<> OnClick;

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void OnTap() override;
};

}  // namespace Engine::UI
