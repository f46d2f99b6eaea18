/*
 * Measures every frame how high the screen's centre is above the tracked floor and writes it on a
 * label as advice. HandleAnchorUpdated looks up the screen that LateUpdate then reads, and
 * LateUpdate hides the label unless a visible set hangs on a wall outside manual mode and a floor
 * is known. Heights are compared and shown in the same whole decimetres, so number and advice
 * agree.
 */
#include "ar/MountingHeight.h"

#include "ar/GuidanceFigures.h"
#include "ar/GuidanceLayout.h"
#include "ar/TVHolderController.h"
#include "ar/TrackedSurface.h"

#include "engine/ar/ARPlane.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>

using GuidanceFigures::Decimetres;

void MountingHeight::HandleAnchorUpdated() { screen = FindScreen(); }

void MountingHeight::LateUpdate() {
    if (!label) return;
    const bool hung = Holder() && Holder()->IsVisible() &&
                      Holder()->GetCurrentAnchorDirection() == AnchorDirection::Vertical && !Holder()->InManualMode();
    const Engine::ARPlane* floor = hung && screen && planeManager ? TrackedSurface::Floor(*planeManager) : nullptr;
    label->GetGameObject().SetActive(floor != nullptr);
    if (!floor) return;
    const int decimetres = Decimetres(screen->GetTransform().Position().y - floor->pose.position.y);
    if (decimetres == shownDecimetres) return;
    shownDecimetres = decimetres;
    GuidanceLayout::Write(*label, Describe(decimetres));
}

std::string MountingHeight::Describe(int decimetres) const {
    const double shown = decimetres / 10.0;
    // The limits go through the same conversion as the height: with 1.0 and 1.2 m, 10 to 12 are
    // good, both ends included, and 13 gives "lower" with 1.3 m.
    if (decimetres < Decimetres(lowest) || decimetres > Decimetres(highest)) {
        return fmt::format("Hang it {}: the screen's centre is {:.1f} m up,\neye level seated is about {:.1f} m",
                           decimetres < Decimetres(lowest) ? "higher" : "lower", shown, Decimetres(eyeLevel) / 10.0);
    }
    return fmt::format("Screen centre {:.1f} m up\nGood for a seated viewer", shown);
}

void MountingHeight::DescribeFields(Engine::FieldVisitor& visitor) {
    AnchoringFollower::DescribeFields(visitor);
    visitor.Field("planeManager", planeManager);
    visitor.Field("label", label);
    visitor.Field("eyeLevel", eyeLevel);
    visitor.Field("lowest", lowest);
    visitor.Field("highest", highest);
}
