#pragma once

#include "engine/ar/TrackingState.h"
#include "engine/core/Component.h"

namespace Engine {

// The scene's AR session: tracking and the camera picture run while it is enabled.
class ARSession : public Component {
public:
    // Tracking starts again: every tracked plane is dropped at once.
    void Reset();
    // How tracking stands this frame; normal while no tracking device is installed.
    static TrackingStatus Status();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
