#pragma once

#include "ar/SurfaceFit.h"

// Warns when a hung set is wider than the wall it hangs on, as far as tracking has found that wall.
class WallFit : public SurfaceFit {
protected:
    bool Concerns(const TVHolderController& holder) const override;
    // The tracked wall whose found part holds the anchor point, the set hanging square to it.
    const Engine::ARPlane* FindSurface(const Engine::ARPlaneManager& planes,
                                       const Engine::Transform& anchor) const override;
    std::string_view SurfaceName() const override { return "wall"; }
};
