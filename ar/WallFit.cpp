/*
 * Limits the surface check to sets hung on a wall and looks that wall up among the tracked planes.
 */
#include "ar/WallFit.h"

#include "ar/TVHolderController.h"
#include "ar/TrackedSurface.h"

#include "engine/core/Transform.h"

bool WallFit::Concerns(const TVHolderController& holder) const {
    // Manual placement is excluded even when the direction is vertical.
    return holder.GetCurrentAnchorDirection() == AnchorDirection::Vertical && !holder.InManualMode();
}

const Engine::ARPlane* WallFit::FindSurface(const Engine::ARPlaneManager& planes,
                                            const Engine::Transform& anchor) const {
    return TrackedSurface::Holding(planes, Engine::PlaneAlignment::Vertical, anchor.Position(), anchor.Forward());
}
