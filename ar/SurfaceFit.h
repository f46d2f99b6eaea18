#pragma once

#include "ar/AnchoringFollower.h"

#include <optional>
#include <string_view>

namespace Engine {
class ARPlaneManager;
class Transform;
class WorldText;
struct ARPlane;
}  // namespace Engine

// Warns when the set is wider than the surface it is on, as far as tracking has found that surface:
// "Wider than this wall\nSet 1.47 m, wall 1.20 m". The subclass says which anchoring it concerns
// and which tracked surface that puts the set on. GuidanceLayout puts the label by the set.
class SurfaceFit : public AnchoringFollower {
public:
    // "holder", "planeManager", "label".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // Measures the set while the anchoring is this fit's concern.
    void HandleAnchorUpdated() override;
    // Frame loop only: planes grow and the set moves from frame to frame.
    void LateUpdate() override;

    // Whether the holder's anchoring puts the set on the kind of surface this fit measures.
    virtual bool Concerns(const TVHolderController& holder) const = 0;
    // The tracked surface the set's anchor point (`anchor`, on the surface) is on, or nullptr.
    virtual const Engine::ARPlane* FindSurface(const Engine::ARPlaneManager& planes,
                                               const Engine::Transform& anchor) const = 0;
    // The surface's name in the warning: "wall".
    virtual std::string_view SurfaceName() const = 0;

private:
    Engine::Ref<Engine::ARPlaneManager> planeManager;
    Engine::Ref<Engine::WorldText> label;
    // The current set's width, metres, while the anchoring is this fit's concern.
    std::optional<float> setWidth;
    // The surface's width the label shows, in centimetres, so that it is written again only on change.
    int shownCentimetres = -1;
};
