#pragma once

#include "ar/ARPlacementMode.h"

#include "engine/ar/ARRaycastHit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine {
class ARPlaneManager;
class ARRaycastManager;
class ARSession;
class Transform;
}  // namespace Engine

class TVHolderController;

// Plane placement: a ray through the centre of the screen meets the detected planes; a placement
// preview shows where it meets them, and while a finger is down the TV is put there, hung on a wall
// facing away from the camera or standing on a floor or table.
class PlaceOnPlane : public ARPlacementMode {
public:
    // Tracking starts again (every plane is dropped) and the TV and the preview are hidden.
    void Reset() override;
    // While at least one plane is tracked.
    bool FoundPlane() override;

    // "m_placedObject", "m_placeholderObject", "targetCamera", "planeManager", "session".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    // Plane detection runs only while plane placement is in force.
    void OnEnable() override;
    void OnDisable() override;
    // Frame loop only.
    void Update() override;

private:
    static glm::vec2 GetScreenCenter();
    // The hit of the ray through the screen centre that placement uses, or nullptr: the nearest on
    // a plane's found surface, else the nearest on a plane's extension. The extension of a plane
    // nearer the camera (a table top's, in the air) must not win over the floor looked at.
    const Engine::ARRaycastHit* CenterRaycast() const;
    bool IsVertical(const Engine::ARRaycastHit& hit) const;
    void UpdatePlaceholderPosition();
    void PositionObject();
    // True without a camera, so that a wall placement is never reversed then.
    bool IsCameraBehindObject(const Engine::Transform& object) const;
    void SetTVVisible(bool visible);
    void SetPlaceholderVisible(bool visible);

    Engine::Ref<Engine::GameObject> m_placedObject;
    Engine::Ref<Engine::GameObject> m_placeholderObject;
    Engine::Ref<Engine::Transform> targetCamera;
    Engine::Ref<Engine::ARPlaneManager> planeManager;
    Engine::Ref<Engine::ARSession> session;
    Engine::Ref<TVHolderController> tvHolderController;
    Engine::Ref<Engine::ARRaycastManager> raycastManager;
    bool tvPlaced = false;

    // Every raycast of every instance writes here, so no list is made per frame.
    static std::vector<Engine::ARRaycastHit> s_Hits;
};
