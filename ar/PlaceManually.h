#pragma once

#include "ar/ARPlacementMode.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Engine {
class Transform;
}

class TVHolderController;

// Manual placement: the TV floats 2 m in front of the camera and follows every move of the phone
// until a tap outside the UI (or the tap-to-place button) fixes it in the room; the next such tap
// picks it up again. Finds by search in the loaded scene: the TVHolderController.
class PlaceManually : public ARPlacementMode {
public:
    // The TV follows the camera again.
    void Reset() override;
    // Exactly while the TV follows the camera.
    bool ShowTapMessage() override { return lockObjectToCamera; }
    // Fixes a following TV or picks up a fixed one.
    void PlaceTV() override;

    // Raised when the following TV is fixed.
    Engine::Event<> OnPlaced;

    // "targetCamera", "targetToPlace".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    // Frame loop only.
    void Update() override;

private:
    void ToggleLock();
    void UpdateLock();
    void UpdatePosition();

    // Straight ahead of the camera, in its own axes.
    static constexpr glm::vec3 offsetPosition{0, 0, 2};

    Engine::Ref<Engine::Transform> targetCamera;
    Engine::Ref<Engine::Transform> targetToPlace;
    bool lockObjectToCamera = true;
    Engine::Ref<TVHolderController> tvHolderController;
};
