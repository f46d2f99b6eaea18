#pragma once

#include "ar/ARPlacementMode.h"
#include "ar/AnchorDirection.h"

#include "engine/ar/ARPlaneAnchor.h"
#include "engine/ar/ARRaycastHit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Engine {
class ARPlaneManager;
class ARRaycastManager;
class ARSession;
class Transform;
}  // namespace Engine

class TVHolderController;

// Plane placement: a ray through the centre of the screen meets the detected planes; a placement
// preview shows where it meets them, and while one finger is down the TV is put there, hung on a
// wall facing away from the camera or standing on a floor or table with its screen toward the
// camera. Two fingers turn a standing set (TwoTouchRotate) where it stands. The placed set is held
// by an anchor on its plane and follows the plane as tracking refines and merges it: flush with a
// wall and upright (its heading from the wall's normal alone), or level on a floor. While tracking
// is not normal the preview hides and placement waits; the set stays. Finds by search in the
// loaded scene: the TVHolderController.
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
    // Degrees about world up that turn forward horizontally away from the camera, toward `point`.
    float HeadingFromCamera(glm::vec3 point) const;
    void UpdatePlaceholderPosition();
    // A gesture runs from a first finger down to the last one lifted: one finger places the set;
    // once a second joins, the gesture only turns it, where it stood when the gesture began.
    void FollowGesture();
    void BeginGesture();
    void TurnWhereItStood();
    void PositionObject();
    // Keeps the placed set on its plane as tracking moves the plane.
    void HoldToAnchor();
    // Hung on a wall whose normal is `normal`: upright, facing into the wall or out of it.
    static glm::quat HungRotation(const glm::vec3& normal, bool intoWall);
    // The holder's stand, rotation and anchor point for a set on a wall or on a floor or table.
    void Anchor(AnchorDirection direction);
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
    // Where the placed set is held, and whether it hangs facing into the wall.
    Engine::ARPlaneAnchor anchor;
    bool hung = false;
    bool intoWall = true;

    // Where the placed set stood when the gesture under way began (none before a placement).
    struct Standing {
        glm::vec3 position;
        glm::quat rotation;
        AnchorDirection direction;
        Engine::ARPlaneAnchor anchor;
        bool hung;
        bool intoWall;
    };
    enum class Gesture { None, Placing, Turning };
    Gesture gesture = Gesture::None;
    std::optional<Standing> beforeGesture;

    // Every raycast of every instance writes here, so no list is made per frame.
    static std::vector<Engine::ARRaycastHit> s_Hits;
};
