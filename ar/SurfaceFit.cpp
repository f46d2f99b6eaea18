/*
 * Compares a set's width with the tracked surface under it and shows a label while the set is
 * wider. An anchoring change measures the set once; each late update then looks the surface up
 * again through the subclass and compares. An empty setWidth keeps the label hidden.
 */
#include "ar/SurfaceFit.h"

#include "ar/GuidanceFigures.h"
#include "ar/GuidanceLayout.h"
#include "ar/TVHolderController.h"
#include "ar/TrackedSurface.h"

#include "engine/ar/ARPlaneManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>

using GuidanceFigures::Centimetres;

void SurfaceFit::HandleAnchorUpdated() {
    setWidth.reset();
    if (!label || !Concerns(*Holder())) return;
    if (const auto bounds = MeasureSet()) {
        setWidth = bounds->Size().x;
        // Forces a rewrite even if the surface's width is unchanged, since the text also holds the
        // set's width.
        shownCentimetres = -1;
    }
}

void SurfaceFit::LateUpdate() {
    if (!label) return;
    const TVAnchoringController* tv = Holder() ? Holder()->GetCurrentTV() : nullptr;
    const Engine::Transform* across = tv ? tv->GetTransform().Parent() : nullptr;
    const Engine::ARPlane* surface = setWidth && across && planeManager && Holder()->IsVisible()
                                         ? FindSurface(*planeManager, Holder()->GetTransform())
                                         : nullptr;
    // Both widths must run the same way, so the surface is measured along the right axis of the
    // set's parent.
    const float surfaceWidth = surface ? TrackedSurface::Extent(*surface, across->Right()) : 0.0f;
    const bool tooWide = surface && *setWidth > surfaceWidth;
    label->GetGameObject().SetActive(tooWide);
    if (!tooWide || Centimetres(surfaceWidth) == shownCentimetres) return;
    shownCentimetres = Centimetres(surfaceWidth);
    GuidanceLayout::Write(*label, fmt::format("Wider than this {0}\nSet {1:.2f} m, {0} {2:.2f} m", SurfaceName(),
                                              *setWidth, shownCentimetres / 100.0));
}

void SurfaceFit::DescribeFields(Engine::FieldVisitor& visitor) {
    AnchoringFollower::DescribeFields(visitor);
    visitor.Field("planeManager", planeManager);
    visitor.Field("label", label);
}
