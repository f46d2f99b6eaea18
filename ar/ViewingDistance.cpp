/*
 * Writes a label comparing the viewer's distance from the screen with the range that suits its
 * diagonal. An anchoring update finds the screen again; each late update then shows or hides the
 * label, measures, and rewrites the text when a rounded figure has changed.
 */
#include "ar/ViewingDistance.h"

#include "ar/GuidanceFigures.h"
#include "ar/GuidanceLayout.h"
#include "ar/PlaceManually.h"
#include "ar/TVHolderController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

constexpr float MetresPerInch = 0.0254f;

using GuidanceFigures::Decimetres;

}  // namespace

void ViewingDistance::HandleAnchorUpdated() { screen = FindScreen(); }

bool ViewingDistance::IsPlaced() const {
    // LateUpdate dereferences the screen and the viewer unchecked once this returns true, so both
    // tests must stay here.
    if (!Holder() || !Holder()->IsVisible() || !screen || !viewer) return false;
    return !(placeManually && placeManually->Enabled() && placeManually->ShowTapMessage());
}

void ViewingDistance::LateUpdate() {
    if (!label) return;
    const bool placed = IsPlaced();
    label->GetGameObject().SetActive(placed);
    if (!placed) return;

    const Engine::Transform& screenTransform = screen->GetTransform();
    // The world scale turns the mesh's own size into metres; depth is left out of the diagonal.
    const glm::vec3 size = screen->Size() * screenTransform.LossyScale();
    const float diagonal = std::hypot(size.x, size.y);
    const float distance = glm::distance(viewer->Position(), screenTransform.Position());
    // Rounding to nearest absorbs float error: 1.651 m / 0.0254 gives 65, where truncation might
    // give 64.
    const int decimetres = Decimetres(distance), inches = static_cast<int>(std::lround(diagonal / MetresPerInch));
    if (decimetres == shownDecimetres && inches == shownInches) return;
    shownDecimetres = decimetres;
    shownInches = inches;
    GuidanceLayout::Write(*label, Describe(distance, diagonal));
}

std::string ViewingDistance::Describe(float distance, float diagonal) const {
    const int shown = Decimetres(distance), low = Decimetres(diagonal * nearFactor),
              high = Decimetres(diagonal * farFactor);
    const int inches = static_cast<int>(std::lround(diagonal / MetresPerInch));
    const std::string head = fmt::format("Viewing distance {:.1f} m\n", shown / 10.0);
    // Both ends count as good: with low 17 and high 25, a shown 25 passes while 26 is too far and
    // prints 1.7-2.5 m.
    if (shown < low || shown > high) {
        return fmt::format("{}Too {} for {}\": {:.1f}-{:.1f} m suits it", head, shown < low ? "close" : "far", inches,
                           low / 10.0, high / 10.0);
    }
    return fmt::format("{}Good for {}\"", head, inches);
}

void ViewingDistance::DescribeFields(Engine::FieldVisitor& visitor) {
    AnchoringFollower::DescribeFields(visitor);
    visitor.Field("viewer", viewer);
    visitor.Field("placeManually", placeManually);
    visitor.Field("label", label);
    visitor.Field("nearFactor", nearFactor);
    visitor.Field("farFactor", farFactor);
}
