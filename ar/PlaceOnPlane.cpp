/*
 * Turns the plane hit at the screen's centre into a preview, and then into a placed set held by an
 * anchor. Each frame Update moves the preview while nothing is placed, lets the gesture place or
 * turn the set, and last brings a placed set back onto its plane. PositionObject records anchor,
 * hung and intoWall, and HoldToAnchor rebuilds the pose from them, so code that moves a placed set
 * must keep all three in step. SetTVVisible alone changes tvPlaced, and hiding the set drops its
 * anchor.
 */
#include "ar/PlaceOnPlane.h"

#include "ar/TVHolderController.h"

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARRaycastManager.h"
#include "engine/ar/ARSession.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/core/Trig.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

using Engine::Math3D::Up;

std::vector<Engine::ARRaycastHit> PlaceOnPlane::s_Hits;

void PlaceOnPlane::Awake() { raycastManager = GetComponent<Engine::ARRaycastManager>(); }

void PlaceOnPlane::OnEnable() {
    if (planeManager) planeManager->SetEnabled(true);
    Reset();
}

// The set itself is not hidden: only plane detection and the preview stop with this mode.
void PlaceOnPlane::OnDisable() {
    if (planeManager) planeManager->SetEnabled(false);
    SetPlaceholderVisible(false);
}

void PlaceOnPlane::Reset() {
    if (session) session->Reset();
    SetTVVisible(false);
    SetPlaceholderVisible(false);
}

bool PlaceOnPlane::FoundPlane() { return planeManager && !planeManager->Trackables().empty(); }

void PlaceOnPlane::Update() {
    const bool tracking = Engine::ARSession::Status().state == Engine::TrackingState::Normal;
    if (!tracking) {
        SetPlaceholderVisible(false);
    } else if (!tvPlaced) {
        UpdatePlaceholderPosition();
    }
    // Runs without normal tracking too, so that lifting the last finger still ends the gesture;
    // PositionObject does its own waiting.
    FollowGesture();
    if (tvPlaced) HoldToAnchor();
}

void PlaceOnPlane::FollowGesture() {
    const int touches = Engine::Input::TouchCount();
    if (touches == 0) {
        gesture = Gesture::None;
        return;
    }
    if (gesture == Gesture::None) BeginGesture();
    if (touches > 1) {
        if (gesture == Gesture::Placing) TurnWhereItStood();
        return;
    }
    // A finger left over from a turn must not carry the set to the screen's centre. Placing is
    // possible again only once every finger is up.
    if (gesture == Gesture::Turning) return;
    const Engine::Touch& touch = Engine::Input::GetTouch(0);
    if (!IsOverUI(touch) && touch.phase != Engine::TouchPhase::Ended) PositionObject();
}

void PlaceOnPlane::BeginGesture() {
    gesture = Gesture::Placing;
    beforeGesture.reset();
    TVHolderController* holder = Engine::FindFirstActive(tvHolderController);
    // With nothing placed yet there is no pose to go back to: a set the first finger has just put
    // down stays there when a second joins.
    if (!tvPlaced || !holder || !m_placedObject) return;
    const Engine::Transform& placed = m_placedObject->GetTransform();
    beforeGesture =
        Standing{placed.Position(), placed.Rotation(), holder->GetCurrentAnchorDirection(), anchor, hung, intoWall};
}

void PlaceOnPlane::TurnWhereItStood() {
    gesture = Gesture::Turning;
    // Fingers seldom land in the same frame: what the first one did alone is undone.
    if (!beforeGesture || !m_placedObject) return;
    Engine::Transform& placed = m_placedObject->GetTransform();
    placed.SetPosition(beforeGesture->position);
    placed.SetRotation(beforeGesture->rotation);
    // The anchor goes back together with the pose; otherwise HoldToAnchor would pull the set to
    // the first finger's spot later in the same Update.
    anchor = beforeGesture->anchor;
    hung = beforeGesture->hung;
    intoWall = beforeGesture->intoWall;
    TVHolderController* holder = Engine::FindFirstActive(tvHolderController);
    // The holder needs setting up again only if the first finger took the set to the other kind of
    // surface, say from a wall to the floor.
    if (holder && holder->GetCurrentAnchorDirection() != beforeGesture->direction) Anchor(beforeGesture->direction);
}

glm::vec2 PlaceOnPlane::GetScreenCenter() {
    return {static_cast<float>(Engine::Screen::Width()) * 0.5f, static_cast<float>(Engine::Screen::Height()) * 0.5f};
}

// The result points into the shared s_Hits, so it holds only until the next raycast of any
// instance.
const Engine::ARRaycastHit* PlaceOnPlane::CenterRaycast() const {
    if (!raycastManager || !raycastManager->Raycast(GetScreenCenter(), s_Hits, Engine::TrackableType::Planes)) {
        return nullptr;
    }
    for (const Engine::ARRaycastHit& hit : s_Hits) {
        if (hit.hitType == Engine::TrackableType::PlaneWithinPolygon ||
            hit.hitType == Engine::TrackableType::PlaneWithinBounds) {
            return &hit;
        }
    }
    // Relies on a successful Raycast leaving at least one hit, since front() of an empty vector is
    // undefined.
    return &s_Hits.front();
}

bool PlaceOnPlane::IsVertical(const Engine::ARRaycastHit& hit) const {
    const Engine::ARPlane* plane = planeManager ? planeManager->GetPlane(hit.trackableId) : nullptr;
    // A plane the manager does not know counts as not vertical, so its hit is handled like a floor
    // or table.
    return plane && plane->alignment == Engine::PlaneAlignment::Vertical;
}

void PlaceOnPlane::UpdatePlaceholderPosition() {
    const Engine::ARRaycastHit* hit = CenterRaycast();
    if (!hit) {
        SetPlaceholderVisible(false);
        return;
    }
    if (m_placeholderObject) {
        Engine::Transform& placeholder = m_placeholderObject->GetTransform();
        placeholder.SetPosition(hit->pose.position);
        if (IsVertical(*hit)) {
            // Flat on the wall, its forward up the wall: the same turn every frame, whatever the
            // plane's own axes.
            placeholder.SetRotation(Engine::Math3D::LookRotation(Up, hit->pose.Up()));
        } else if (targetCamera) {
            const glm::vec3 e = Engine::Math3D::EulerAngles(hit->pose.rotation);
            // Pitch and roll stay the plane's own, so the preview lies on the surface; only the
            // heading comes from the camera.
            placeholder.SetRotation(Engine::Math3D::Euler({e.x, HeadingFromCamera(hit->pose.position), e.z}));
        } else {
            placeholder.SetRotation(hit->pose.rotation);
        }
    }
    SetTVVisible(false);
    SetPlaceholderVisible(true);
}

void PlaceOnPlane::PositionObject() {
    // Where tracking is unsure of the camera, a hit is a guess: placement waits.
    if (Engine::ARSession::Status().state != Engine::TrackingState::Normal) return;
    const Engine::ARRaycastHit* hit = CenterRaycast();
    if (!hit || !m_placedObject) return;
    Engine::Transform& placed = m_placedObject->GetTransform();
    placed.SetPosition(hit->pose.position);
    anchor = Engine::ARPlaneAnchor(hit->trackableId, hit->pose.position);
    hung = IsVertical(*hit);
    TVHolderController* holder = Engine::FindFirstActive(tvHolderController);
    if (hung) {
        // The hit's pitch and roll are tracking's first guess at the wall: only its heading counts.
        placed.SetRotation(HungRotation(hit->pose.Up(), true));
        Anchor(AnchorDirection::Vertical);
        // The set must already face into the wall for this test. With the wall at z = 2, its
        // normal (0, 0, -1) and the camera at the origin, forward is (0, 0, 1) and the dot product
        // is -2: the camera is behind, and the turn stays. A normal pointing away from the camera
        // gives +2, and the next line turns the set round.
        intoWall = IsCameraBehindObject(placed);
        if (!intoWall) placed.SetRotation(HungRotation(hit->pose.Up(), false));
    } else {
        // Put down from the preview, the set takes its heading, its screen toward the camera; moved
        // while it stands, it keeps the turn two fingers gave it.
        if (!tvPlaced || !holder || !holder->GetTwoTouchRotate()) {
            placed.SetRotation(targetCamera ? Engine::Math3D::Euler({0, HeadingFromCamera(placed.Position()), 0})
                                            : glm::quat(1, 0, 0, 0));
        }
        Anchor(AnchorDirection::Horizontal);
    }
    // Comes after the rotation is chosen, because tvPlaced above tells a first placement from a
    // move.
    SetTVVisible(true);
    SetPlaceholderVisible(false);
}

void PlaceOnPlane::HoldToAnchor() {
    const Engine::ARPlane* plane = planeManager ? anchor.Follow(*planeManager) : nullptr;
    if (!plane || !m_placedObject) return;
    Engine::Transform& placed = m_placedObject->GetTransform();
    placed.SetPosition(anchor.Point());
    // A standing set gets only its position back, so the turn two fingers gave it survives; a hung
    // one takes its heading from the wall's present normal.
    if (hung) placed.SetRotation(HungRotation(plane->Normal(), intoWall));
}

glm::quat PlaceOnPlane::HungRotation(const glm::vec3& normal, bool intoWall) {
    const glm::vec3 level(normal.x, 0, normal.z);
    // A plane only tracking calls a wall is near upright, so its normal laid level is never zero.
    const glm::vec3 out = glm::length(level) > 1e-6f ? glm::normalize(level) : normal;
    // A normal of (0.6, 0.1, 0.8) is levelled to (0.6, 0, 0.8), already of length 1, so facing
    // into the wall means forward (-0.6, 0, -0.8).
    return Engine::Math3D::LookRotation(intoWall ? -out : out, Up);
}

void PlaceOnPlane::Anchor(AnchorDirection direction) {
    TVHolderController* holder = Engine::FindFirstActive(tvHolderController);
    if (!holder) return;
    const bool wall = direction == AnchorDirection::Vertical;
    holder->SetupForPlacementType(wall ? PlacementType::Vertical : PlacementType::Horizontal);
    holder->SetupForAnchorDirection(direction);
}

float PlaceOnPlane::HeadingFromCamera(glm::vec3 point) const {
    const glm::vec3 d = point - targetCamera->Position();
    // Height plays no part: a point 1 m along x and 1 m along z from the camera gives 45 degrees,
    // one straight along z gives 0. Callers check targetCamera first.
    return glm::degrees(Engine::Trig::Atan2(d.x, d.z));
}

bool PlaceOnPlane::IsCameraBehindObject(const Engine::Transform& object) const {
    if (!targetCamera) return true;
    return glm::dot(targetCamera->Position() - object.Position(), object.Forward()) < 0;
}

void PlaceOnPlane::SetTVVisible(bool visible) {
    if (TVHolderController* holder = Engine::FindFirstActive(tvHolderController)) holder->SetVisible(visible);
    tvPlaced = visible;
    if (!visible) anchor = {};
}

void PlaceOnPlane::SetPlaceholderVisible(bool visible) {
    if (m_placeholderObject) m_placeholderObject->SetActive(visible);
}

void PlaceOnPlane::DescribeFields(Engine::FieldVisitor& visitor) {
    ARPlacementMode::DescribeFields(visitor);
    visitor.Field("m_placedObject", m_placedObject);
    visitor.Field("m_placeholderObject", m_placeholderObject);
    visitor.Field("targetCamera", targetCamera);
    visitor.Field("planeManager", planeManager);
    visitor.Field("session", session);
}
