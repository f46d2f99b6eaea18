#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The scene's AR session: tracking and the camera picture run while it is enabled.
class ARSession : public Component {
public:
    // Tracking starts again: every tracked plane is dropped at once.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
