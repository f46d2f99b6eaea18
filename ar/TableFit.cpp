/*
 * Picks the plane under a standing set and accepts it as a table only if it lies clearly higher
 * than the lowest plane facing up. Manual placement is left out.
 */
#include "ar/TableFit.h"

#include "ar/TVHolderController.h"
#include "ar/TrackedSurface.h"

#include "engine/ar/ARPlane.h"
#include "engine/core/Math3D.h"
#include "engine/core/Transform.h"

namespace {

// A plane facing up this far above the floor is something standing on it, metres.
constexpr float AboveTheFloor = 0.1f;

}  // namespace

bool TableFit::Concerns(const TVHolderController& holder) const {
    return holder.GetCurrentAnchorDirection() == AnchorDirection::Horizontal && !holder.InManualMode();
}

const Engine::ARPlane* TableFit::FindSurface(const Engine::ARPlaneManager& planes,
                                             const Engine::Transform& anchor) const {
    const Engine::ARPlane* table =
        TrackedSurface::Holding(planes, Engine::PlaneAlignment::HorizontalUp, anchor.Position(), Engine::Math3D::Up);
    const Engine::ARPlane* floor = TrackedSurface::Floor(planes);
    // A plane at 0.72 m over a floor at 0 passes; when both searches return the same plane the
    // difference is 0 and there is no table.
    if (!table || !floor || table->pose.position.y - floor->pose.position.y < AboveTheFloor) return nullptr;
    return table;
}
