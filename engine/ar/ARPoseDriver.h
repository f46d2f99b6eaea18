#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace Engine {

// Puts its object (the AR camera) at the tracked camera pose every frame, before any Update runs,
// and gives the object's Camera the camera picture's field of view, so that what the scene draws
// lines up with the picture behind it.
class ARPoseDriver : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Subscription frameUpdated;  // while enabled
};

}  // namespace Engine
