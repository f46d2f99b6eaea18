/*
 * Compares the width of a hung set with that of the tracked wall behind it and shows a warning
 * while the set is the wider. An anchor update measures the set and places the label; late updates
 * look for the wall afresh, since it can change between frames. The stored set width links the
 * two: without it no wall is sought and the label is hidden.
 */
#include "ar/WallFit.h"

#include "ar/GuidanceLayout.h"
#include "ar/TVHolderController.h"

#include "engine/ar/ARPlaneManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far the anchor point may lie off a wall's plane, metres, and how square to it the set must
// hang, for the set to count as hanging on that wall.
constexpr float OnWall = 0.02f;
// A cosine: 0.9 lets the set turn about 26 degrees from the wall's normal.
constexpr float Square = 0.9f;

int Centimetres(float metres) { return static_cast<int>(std::lround(metres * 100.0f)); }

}  // namespace

void WallFit::HandleAnchorUpdated() {
    // Cleared before the early return, so a set that stands or is placed by hand leaves no old
    // width for LateUpdate.
    setWidth.reset();
    if (!label || Holder()->GetCurrentAnchorDirection() != AnchorDirection::Vertical || Holder()->InManualMode()) return;
    Engine::Transform& transform = label->GetTransform();
    if (const auto bounds = MeasureSetBeside(transform)) {
        GuidanceLayout::Place(transform, *bounds, false, 1);
        setWidth = bounds->Size().x;
        // Forces a rewrite: the text also holds the set's width, which may have changed while the
        // wall's has not.
        shownWallCentimetres = -1;
    }
}

const Engine::ARPlane* WallFit::FindWall() const {
    if (!planeManager) return nullptr;
    const Engine::Transform& anchor = Holder()->GetTransform();
    const glm::vec3 point = anchor.Position(), facing = anchor.Forward();
    for (const Engine::ARPlane& plane : planeManager->Trackables()) {
        if (plane.alignment != Engine::PlaneAlignment::Vertical) continue;
        const glm::vec3 normal = plane.Normal();
        if (std::abs(glm::dot(point - plane.pose.position, normal)) > OnWall) continue;
        // The absolute value accepts a normal that points into the room or into the wall. The
        // first plane to pass all the tests wins.
        if (std::abs(glm::dot(facing, normal)) < Square) continue;
        if (plane.BoundsContain(plane.ToPlaneSpace(point))) return &plane;
    }
    return nullptr;
}

float WallFit::WallWidth(const Engine::ARPlane& wall) {
    // The horizontal direction within the wall. It needs a normal that is not parallel to up,
    // which FindWall's vertical planes provide.
    const glm::vec3 across = glm::normalize(glm::cross(Engine::Math3D::Up, wall.Normal()));
    // The same direction in the plane's own two axes, as the boundary is given in them. If those
    // axes are turned a quarter, this is (0, 1) or (0, -1), and corners reaching from -1.5 to 1.5
    // in y give a width of 3 m.
    const glm::vec2 right(glm::dot(wall.pose.Right(), across), glm::dot(wall.pose.Forward(), across));
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const glm::vec2& corner : wall.boundary) {
        const float along = glm::dot(corner, right);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return wall.boundary.empty() ? 0.0f : high - low;
}

void WallFit::LateUpdate() {
    if (!label) return;
    // A wall is found only when setWidth holds a value, so the dereferences below need no check of
    // their own.
    const Engine::ARPlane* wall = setWidth && Holder()->IsVisible() ? FindWall() : nullptr;
    const float wallWidth = wall ? WallWidth(*wall) : 0.0f;
    const bool tooWide = wall && *setWidth > wallWidth;
    label->GetGameObject().SetActive(tooWide);
    if (!tooWide || Centimetres(wallWidth) == shownWallCentimetres) return;
    shownWallCentimetres = Centimetres(wallWidth);
    GuidanceLayout::Write(*label, fmt::format("Wider than this wall\nSet {:.2f} m, wall {:.2f} m", *setWidth,
                                              shownWallCentimetres / 100.0));
}

void WallFit::DescribeFields(Engine::FieldVisitor& visitor) {
    AnchoringFollower::DescribeFields(visitor);
    visitor.Field("planeManager", planeManager);
    visitor.Field("label", label);
}
