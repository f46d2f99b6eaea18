#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// Raises OnClick when tapped. Its touch target is a graphic on its own object or on a descendant.
class Button : public Selectable {
public:
    Engine::Event<> OnClick;

protected:
    void OnTap() override;
};

}  // namespace Engine::UI
