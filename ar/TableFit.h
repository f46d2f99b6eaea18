#pragma once

#include "ar/SurfaceFit.h"

// Warns when a standing set is wider than the table top it stands on, as far as tracking has found
// that table. A table is a tracked plane facing up above the floor (the lowest such plane): a set
// on the floor, or on the only such plane found yet, is told nothing.
class TableFit : public SurfaceFit {
protected:
    bool Concerns(const TVHolderController& holder) const override;
    const Engine::ARPlane* FindSurface(const Engine::ARPlaneManager& planes,
                                       const Engine::Transform& anchor) const override;
    std::string_view SurfaceName() const override { return "table"; }
};
